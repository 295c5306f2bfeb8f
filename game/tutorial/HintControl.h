// HintControl: ties a tutorial hint to the control it asks the player to use. The hint shows its
// look only while a tap on that control would reach it: the control is active, on screen, and
// nothing but the tutorial's own layer (the hint's parent, with its dims) lies over its visible
// middle. So a hint steps aside while a window covers its control or
// the fleet panel is down, and is gone with its control (the COLLECT text once the coins are
// collected); whether the step shows the hint at all stays the guided tutorial's, through the hint
// node's own active state. Controls made at run time (a plane card's buttons) are found by the
// operation they are bound to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace skyroutes {

class HintControl : public engine::Component {
public:
    engine::Ref<engine::Node> control;       // the control, when the scene holds it from the start
    engine::Ref<engine::Node> controlsRoot;  // otherwise the first active button under this node
    std::string handler;                     // bound to this operation
    engine::Ref<engine::Node> look;          // what the hint shows

    // The control now, or null while there is none to point at.
    engine::Node* Control();
    // Whether a tap on the control would reach it now.
    bool ControlReachable();
    // Whether the hint is on screen.
    bool Drawn() const { return look && look->ActiveInHierarchy(); }

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    // Whether a tap on the visible middle of `node` would land on it, `ignored`'s tree aside.
    static bool TapReaches(const engine::Node& node, const engine::Node* ignored);

private:
    void Refresh();
    engine::Node* FindControl();

    engine::Ref<engine::Node> found;
    std::vector<engine::Button*> buttons;  // the search's buffer, kept between frames
};

}  // namespace skyroutes
