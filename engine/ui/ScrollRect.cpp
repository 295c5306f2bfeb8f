#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// At Start rather than Awake, so that builders have wired the viewport by then.
void ScrollRect::Start() {
    Node& view = ViewportNode();
    if (!view.GetComponent<RectMask>()) view.AddComponent<RectMask>();
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return Vec2(0.0f);
    const UiRect view = UiLayout::WorldRect(ViewportNode());
    const UiRect body = UiLayout::WorldRect(*content);
    Vec2 normalized(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = body.Size()[axis] - view.Size()[axis];
        // Content that fits shows its start: the top (1) vertically, the left (0) horizontally.
        normalized[axis] = hidden > 0.0f ? (view.min[axis] - body.min[axis]) / hidden : (axis == 1 ? 1.0f : 0.0f);
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const UiRect view = UiLayout::WorldRect(ViewportNode());
    const UiRect body = UiLayout::WorldRect(*content);
    Vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = body.Size()[axis] - view.Size()[axis];
        if (!Scrolls(axis) || hidden <= 0.0f) continue;
        offset[axis] = (view.min[axis] - Clamp01(position[axis]) * hidden) - body.min[axis];
    }
    MoveContent(offset);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::MoveContent(Vec2 offset) {
    if (!content || offset == Vec2(0.0f)) return;
    const Vec2 parentScale = content->Parent() ? UiLayout::CanvasScale(*content->Parent()) : Vec2(1.0f);
    if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
    content->EnsureRect().anchoredPosition += offset / parentScale;
}

Vec2 ScrollRect::ClampOffset() const {
    const UiRect view = UiLayout::WorldRect(ViewportNode());
    const UiRect body = UiLayout::WorldRect(*content);
    Vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float hidden = body.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.0f) {
            // Short content rests at its start: top edge on top, left edge on the left.
            offset[axis] = axis == 1 ? view.max[axis] - body.max[axis] : view.min[axis] - body.min[axis];
            continue;
        }
        const float lowest = view.min[axis] - hidden;  // content's min at the far end
        offset[axis] = Clamp(body.min[axis], lowest, view.min[axis]) - body.min[axis];
    }
    return offset;
}

void ScrollRect::ClampContent() {
    if (content) MoveContent(ClampOffset());
}

Vec2 ScrollRect::PointerInCanvas(const PointerEventData& eventData) const {
    return UiLayout::ScreenToCanvas(GetNode(), eventData.position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content) return;
    dragging = true;
    // From where the finger went down, so the content stays under it once past the drag threshold.
    dragStartPointer = UiLayout::ScreenToCanvas(GetNode(), eventData.pressPosition);
    dragStartContent = content->EnsureRect().anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || !content) return;
    // Measured from where the drag began, so after a stop at an end the content waits for the
    // finger to come back rather than moving off at once.
    Vec2 moved = PointerInCanvas(eventData) - dragStartPointer;
    if (!horizontal) moved.x = 0.0f;
    if (!vertical) moved.y = 0.0f;
    content->EnsureRect().anchoredPosition = dragStartContent;
    MoveContent(moved);
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging = false; }

}  // namespace engine
