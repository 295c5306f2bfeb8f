// LensBesidePanel: keeps the subject of its node's camera centred in the part of the screen that a
// panel standing at one side leaves free. While the panel's rect lies wholly on one side of the
// screen's middle, the view's middle moves across to the middle of the rest; a panel across the
// middle (a strip along the foot) leaves the view where it is. Only the panel's width counts, so
// the view keeps still while the panel slides up or down.
// On a screen wider than tall, a bar `above` bounds the free part from the top as well: the view's
// middle moves down to the middle of what lies below the bar, and the view draws smaller, so a
// square the screen's height across fits that part at `fill` of its size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class LensBesidePanel : public Component {
public:
    Ref<Node> panel;
    Ref<Node> above;
    float fill = 1.0f;

    void LateUpdate() override;
    // The shift, in fractions of the screen's width, that centres the view beside `panel` now.
    static float ShiftBeside(const Node& panel);

private:
    struct Fit {
        float shift = 0.0f;  // in fractions of the screen's height
        float scale = 1.0f;
    };
    // The fit below `bar` within a free part `freeWidth` pixels wide.
    Fit FitBelow(const Node& bar, float freeWidth) const;
};

}  // namespace engine
