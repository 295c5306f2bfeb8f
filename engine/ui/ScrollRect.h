// ScrollRect: a scroll view. Its content node moves inside its viewport node when dragged, and
// stops at the ends (clamped movement: the content never leaves a gap at either end). The
// viewport clips its content for drawing and for taps. Normalized positions run 0 to 1: bottom to
// top vertically, left to right horizontally, as in uGUI.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"

namespace engine {

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<Node> content;
    Ref<Node> viewport;  // null: the scroll rect's own node
    bool vertical = true;
    bool horizontal = false;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    bool IsDragging() const { return dragging; }
    // What shows the content: the viewport, else the scroll rect's own node.
    Node& ViewportNode() const { return viewport ? *viewport : GetNode(); }

    void Start() override;
    void LateUpdate() override { ClampContent(); }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // Moves the content by `offset` canvas units.
    void MoveContent(Vec2 offset);
    // How far the content must move to close any gap at the ends (canvas units).
    Vec2 ClampOffset() const;
    void ClampContent();
    Vec2 PointerInCanvas(const PointerEventData& eventData) const;

    bool dragging = false;
    Vec2 dragStartPointer{0.0f};  // canvas units
    Vec2 dragStartContent{0.0f};  // content's anchored position
};

}  // namespace engine
