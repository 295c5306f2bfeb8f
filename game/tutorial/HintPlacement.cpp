#include "game/tutorial/HintPlacement.h"

#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"
#include "game/tutorial/HintControl.h"
#include "game/tutorial/HintPulse.h"

namespace skyroutes {

using engine::UiLayout;
using engine::Vec2;

engine::Node* HintPlacement::Target() {
    if (target) return target.Get();
    HintControl* about = GetComponent<HintControl>();
    return about ? about->Control() : nullptr;
}

HintPlacement::Spot HintPlacement::Now() const {
    if (landscape && engine::Screen::Landscape()) return *landscape;
    return {anchor, offset, pivot};
}

Vec2 HintPlacement::Wanted(const engine::Node& to, const Spot& spot) const {
    const engine::UiRect rect = UiLayout::WorldRect(to);
    return rect.min + rect.Size() * spot.anchor + spot.offset;
}

// A node's rect moves by its anchored position times the scale of everything above it, so the
// anchored position that puts its pivot at a canvas point follows from where it is now.
void HintPlacement::Place() {
    const engine::Node* to = Target();
    if (!to) return;
    engine::Node& node = GetNode();
    const Vec2 scale = node.Parent() ? UiLayout::CanvasScale(*node.Parent()) : Vec2(1.0f);
    if (scale.x == 0.0f || scale.y == 0.0f) return;  // a collapsed parent shows nothing to place
    engine::RectData& rect = node.EnsureRect();
    const engine::UiRect now = UiLayout::WorldRect(node);
    const Spot spot = Now();
    const Vec2 atZero = now.min + now.Size() * spot.pivot - rect.anchoredPosition * scale;
    const Vec2 home = (Wanted(*to, spot) - atZero) / scale;
    if (HintPulse* pulse = GetComponent<HintPulse>()) pulse->SetHome(home);
    else rect.anchoredPosition = home;
}

}  // namespace skyroutes
