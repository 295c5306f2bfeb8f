// HintDim: a dimming screen with a hole over the control a hint points at. Its four panes cover the
// canvas around that control (and what the control shows on it, a blinking tap label say), so the
// player's tap on the control goes through while every other tap is taken; a ring over the hole's
// margin, taking no taps, rounds the light into a ring round the control. It follows the first of
// its hints that is drawn, and is gone while none is: a dim over a control that is out of reach
// would leave the player nothing to tap.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/tutorial/HintControl.h"

namespace skyroutes {

class HintDim : public engine::Component {
public:
    static constexpr float kMargin = 12.0f;  // canvas units of light around the control

    std::vector<engine::Ref<HintControl>> hints;
    engine::Ref<engine::Node> look;                   // the panes' parent, covering the canvas
    std::array<engine::Ref<engine::Node>, 4> panes;  // below, above, left and right of the hole
    engine::Ref<engine::Node> ring;                   // over the hole's margin, rounding the light; may be none

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    engine::Node* LitControl() const;
    void CutHole(const engine::UiRect& hole);
    static engine::UiRect Around(const engine::Node& control);
};

}  // namespace skyroutes
