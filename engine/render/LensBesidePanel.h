// LensBesidePanel: keeps the subject of its node's camera centred in the part of the screen that a
// panel standing at one side leaves free. While the panel's rect lies wholly on one side of the
// screen's middle, the view's middle moves across to the middle of the rest; a panel across the
// middle (a strip along the foot) leaves the view where it is. Only the panel's width counts, so
// the view keeps still while the panel slides up or down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class LensBesidePanel : public Component {
public:
    Ref<Node> panel;

    void LateUpdate() override;
    // The shift, in fractions of the screen's width, that centres the view beside `panel` now.
    static float ShiftBeside(const Node& panel);
};

}  // namespace engine
