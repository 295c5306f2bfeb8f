// ProgressBar: shows how far something has come. Its value runs from 0 upward and is kept as set,
// past 1 too (callers compare it with their own thresholds); the fill drawn stops at full. With
// fillSeconds set, the drawn fill runs toward the value at that pace instead of jumping, so a bar
// set full at once is seen filling; the value itself is never delayed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class ProgressBar : public Component {
public:
    float value = 0.0f;
    Ref<Image> fill;          // a filled image whose fill amount shows the value
    float fillSeconds = 0.0f;  // how long the drawn fill takes from empty to full; 0 shows the value at once

    // What the drawn fill aims at: the value, stopped at 0 and at 1.
    float DrawnFill() const { return Clamp01(value); }

    void LateUpdate() override;

private:
    float shown = 0.0f;  // the fill drawn now, while it runs toward DrawnFill()
};

}  // namespace engine
