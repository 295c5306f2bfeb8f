// ProgressBar: shows how far something has come. Its value runs from 0 upward and is kept as set,
// past 1 too (callers compare it with their own thresholds); the fill drawn stops at full.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class ProgressBar : public Component {
public:
    float value = 0.0f;
    Ref<Image> fill;  // a filled image whose fill amount shows the value

    // What the drawn fill shows: the value, stopped at 0 and at 1.
    float DrawnFill() const { return Clamp01(value); }

    void LateUpdate() override;
};

}  // namespace engine
