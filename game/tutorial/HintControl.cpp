/*
 * Decides each frame whether a hint's look is shown, by finding its control and asking the event
 * system whether a tap there would arrive. A control set directly wins over one searched for by
 * handler name.
 */
#include "game/tutorial/HintControl.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"

namespace skyroutes {

using engine::Node;
using engine::UiLayout;

// The rect is clipped to the canvas first: a button 100 wide with 40 off screen is tested at the
// middle of the remaining 60.
bool HintControl::TapReaches(const Node& node, const Node* ignored) {
    const engine::Canvas* canvas = engine::Canvas::RootOf(node);
    if (!canvas || !node.ActiveInHierarchy()) return false;
    const engine::UiRect visible = UiLayout::WorldRect(node).Intersect(canvas->Rect());
    if (visible.Width() <= 0.0f || visible.Height() <= 0.0f) return false;
    return engine::EventSystem::Current().Reaches(node, UiLayout::CanvasToScreen(node, visible.Center()), ignored);
}

Node* HintControl::Control() {
    if (control) return control.Get();
    // The last find is reused while active, which spares a search through the buttons every frame.
    if (found && found->ActiveInHierarchy()) return found.Get();
    found = FindControl();
    return found.Get();
}

Node* HintControl::FindControl() {
    if (!controlsRoot) return nullptr;
    buttons.clear();
    controlsRoot->GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons) {
        const std::vector<std::string> names = button->HandlerNames();
        if (button->IsActiveAndEnabled() && std::find(names.begin(), names.end(), handler) != names.end())
            return &button->GetNode();
    }
    return nullptr;
}

bool HintControl::ControlReachable() {
    const Node* node = Control();
    // The hint's parent is ignored, or the tutorial's own dims would count as covering the
    // control.
    return node && TapReaches(*node, GetNode().Parent());
}

void HintControl::Refresh() {
    const bool shown = ControlReachable();
    if (look && look->ActiveSelf() != shown) look->SetActive(shown);
}

}  // namespace skyroutes
