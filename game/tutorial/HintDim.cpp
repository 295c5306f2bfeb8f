/*
 * Picks the first hint whose control can be tapped, measures a hole around that control and lays
 * four panes and a ring about it. This runs on enabling and every late update, so the hole follows
 * a moving control.
 */
#include "game/tutorial/HintDim.h"

#include "engine/ui/UiLayout.h"

namespace skyroutes {

using engine::Node;
using engine::UiLayout;
using engine::UiRect;
using engine::Vec2;

void HintDim::Refresh() {
    Node* control = LitControl();
    if (look && look->ActiveSelf() != (control != nullptr)) look->SetActive(control != nullptr);
    if (control) CutHole(Around(*control));
}

// The hints' looks may lag a frame behind this, so their controls are asked directly.
Node* HintDim::LitControl() const {
    for (const engine::Ref<HintControl>& hint : hints)
        if (hint && hint->GetNode().ActiveInHierarchy() && hint->ControlReachable()) return hint->Control();
    return nullptr;
}

// Grows the control's rect over its active direct children, then adds the margin on every side;
// deeper descendants are not measured.
UiRect HintDim::Around(const Node& control) {
    UiRect hole = UiLayout::WorldRect(control);
    for (std::size_t i = 0; i < control.ChildCount(); ++i) {
        const Node& child = *control.Child(i);
        if (!child.ActiveSelf()) continue;
        const UiRect part = UiLayout::WorldRect(child);
        hole = {glm::min(hole.min, part.min), glm::max(hole.max, part.max)};
    }
    return {hole.min - Vec2(kMargin), hole.max + Vec2(kMargin)};
}

// With a look of 100 by 200 and a hole from (30, 80) to (50, 120), the panes below and above are
// 100 by 80, the left one 30 by 40 and the right one 50 by 40.
void HintDim::CutHole(const UiRect& wanted) {
    if (!look) return;
    const UiRect whole = UiLayout::WorldRect(*look);
    const UiRect hole = wanted.Intersect(whole);
    const UiRect parts[] = {
        {whole.min, {whole.max.x, hole.min.y}},
        {{whole.min.x, hole.max.y}, whole.max},
        {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
        {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}},
    };
    for (std::size_t i = 0; i < panes.size(); ++i) {
        if (!panes[i]) continue;
        const UiRect& part = parts[i];
        // Rects count y upward but placement counts down from the top: the lower pane, whose top
        // is at 80 of 200, sits 120 down.
        UiLayout::SetFromParentTopLeft(panes[i]->EnsureRect(), {part.min.x - whole.min.x, whole.max.y - part.max.y},
                                       glm::max(part.Size(), Vec2(0.0f)));
    }
    if (ring)
        UiLayout::SetFromParentTopLeft(ring->EnsureRect(), {hole.min.x - whole.min.x, whole.max.y - hole.max.y},
                                       glm::max(hole.Size(), Vec2(0.0f)));
}

}  // namespace skyroutes
