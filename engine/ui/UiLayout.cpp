/*
 * Turns chains of RectData into rects by walking up the parents. Place does the main work: it
 * recurses up to the outermost canvas, then on the way back down sets each rect in its parent's
 * and multiplies the scales; the world rect, canvas scale and pivot queries build on it. Nothing
 * is cached here, so each query walks the ancestors again. LocalSize makes a separate walk that
 * leaves scale out.
 */
#include "engine/ui/UiLayout.h"

#include "engine/ui/Canvas.h"

namespace engine {

Vec2 UiLayout::Size(const RectData& rect, Vec2 parentSize) {
    return (rect.anchorMax - rect.anchorMin) * parentSize + rect.sizeDelta;
}

UiRect UiLayout::RectInParent(const RectData& rect, const UiRect& parentRect) {
    const Vec2 parentSize = parentRect.Size();
    const Vec2 anchorLow = parentRect.min + rect.anchorMin * parentSize;
    const Vec2 anchorHigh = parentRect.min + rect.anchorMax * parentSize;
    const Vec2 size = Size(rect, parentSize);
    // The pivot fraction picks both the reference point between the anchors and the point of the
    // rect placed there. In a parent from 0 to 400, anchors 0 and 1, sizeDelta -20, pivot 0.5 and
    // position 10 give size 380, pivot at 210 and left edge at 20.
    const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * rect.pivot + rect.anchoredPosition;
    return UiRect::FromPositionSize(pivotPoint - rect.pivot * size, size);
}

// Only the outermost canvas spans the screen; a nested one is laid out like any UI node.
const Canvas* UiLayout::RootCanvasAt(const Node& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && (!node.Parent() || !Canvas::RootOf(*node.Parent())) ? canvas : nullptr;
}

UiLayout::Placement UiLayout::Place(const Node& node) {
    const Vec2 ownScale(node.LocalScale().x, node.LocalScale().y);
    // The outermost canvas ends the recursion with scale 1; its own local scale is not used.
    if (const Canvas* canvas = RootCanvasAt(node)) return {canvas->Rect(), Vec2(1.0f)};
    const Placement parent = node.Parent() ? Place(*node.Parent()) : Placement{};
    const RectData* rect = node.Rect();
    if (!rect) return parent;

    // The parent's scale applies to everything this node states in canvas units.
    RectData scaled = *rect;
    // The anchors stay as they are, being fractions of a parent rect that is already scaled.
    scaled.sizeDelta *= parent.scale;
    scaled.anchoredPosition *= parent.scale;
    const UiRect unscaled = RectInParent(scaled, parent.rect);
    const Vec2 pivotPoint = unscaled.min + unscaled.Size() * rect->pivot;
    // A rect from 0 to 100 with pivot 0.25 and scale -1 turns about 25: a is 50 and b is -50, so
    // the result runs from -50 to 50.
    const Vec2 a = pivotPoint + (unscaled.min - pivotPoint) * ownScale;
    const Vec2 b = pivotPoint + (unscaled.max - pivotPoint) * ownScale;
    return {{glm::min(a, b), glm::max(a, b)}, parent.scale * ownScale};  // a mirroring scale swaps the sides
}

UiRect UiLayout::WorldRect(const Node& node) { return Place(node).rect; }

// The node's own scale is left out because it does not move the pivot.
Vec2 UiLayout::PivotAtRest(const RectData& rect, const Placement& parent) {
    RectData atRest = rect;
    atRest.anchoredPosition = Vec2(0.0f);
    atRest.sizeDelta *= parent.scale;
    const UiRect placed = RectInParent(atRest, parent.rect);
    return placed.min + placed.Size() * rect.pivot;
}

Vec2 UiLayout::PivotPoint(const Node& node) {
    const RectData* rect = node.Rect();
    if (!rect || RootCanvasAt(node)) return WorldRect(node).Center();
    const Placement parent = ParentPlacement(node);
    return PivotAtRest(*rect, parent) + rect->anchoredPosition * parent.scale;
}

Vec2 UiLayout::AnchoredPositionAt(const Node& node, Vec2 canvasPoint) {
    const RectData* rect = node.Rect();
    if (!rect) return Vec2(0.0f);
    const Placement parent = ParentPlacement(node);
    // Under a parent scaled to nothing the node shows nowhere: it keeps where it is.
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return rect->anchoredPosition;
    // Undoes the sum in PivotPoint: with the pivot at rest at 100, a target of 160 and parent
    // scale 2, the anchored position is 30.
    return (canvasPoint - PivotAtRest(*rect, parent)) / parent.scale;
}

void UiLayout::MovePivotTo(Node& node, Vec2 canvasPoint) {
    node.EnsureRect().anchoredPosition = AnchoredPositionAt(node, canvasPoint);
}

Vec2 UiLayout::LocalSize(const Node& node) {
    if (const Canvas* canvas = RootCanvasAt(node)) return canvas->Rect().Size();
    const Vec2 parentSize = node.Parent() ? LocalSize(*node.Parent()) : Vec2(0.0f);
    const RectData* rect = node.Rect();
    return rect ? Size(*rect, parentSize) : parentSize;
}

Vec2 UiLayout::ScreenToCanvas(const Node& node, Vec2 screenPixels) {
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? canvas->ScreenToCanvas(screenPixels) : screenPixels;
}

Vec2 UiLayout::CanvasToScreen(const Node& node, Vec2 canvasPoint) {
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
}

void UiLayout::SetFromParentTopLeft(RectData& rect, Vec2 offset, Vec2 size) {
    rect.anchorMin = Vec2(0.0f, 1.0f);
    rect.anchorMax = Vec2(0.0f, 1.0f);
    rect.sizeDelta = size;
    // Reads the pivot already in `rect`, so set that first. y is negated because the anchors sit
    // at the top and y grows upward: offset (10, 20), size (100, 40) and a centred pivot give (60,
    // -40).
    rect.anchoredPosition = Vec2(offset.x + rect.pivot.x * size.x, -(offset.y + (1.0f - rect.pivot.y) * size.y));
}

}  // namespace engine
