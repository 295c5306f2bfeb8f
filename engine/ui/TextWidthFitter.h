// TextWidthFitter: keeps its node's rect as wide as the Text on it runs on one line, plus `padding`
// on each side, so what is measured against the rect (overlap tests, a plate behind it) is the
// text's own extent. The pivot stays where it is, so a left pivot grows the rect rightward.
#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class TextWidthFitter : public Component {
public:
    float padding = 0.0f;  // canvas units

    void LateUpdate() override;

private:
    CachedComponent<Text> text;
};

}  // namespace engine
