// UiLayout: where UI nodes are, in canvas units. A node's rect follows from its RectData and its
// parent's rect the way a RectTransform's does: the anchors pick points of the parent's rect, the
// size is the anchors' span plus sizeDelta, and the pivot sits anchoredPosition away from the
// anchors' reference point. Local scale then scales the rect about its pivot, as it scales what is
// drawn and what a tap can hit; rotation is not taken into account.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/RectData.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class UiLayout {
public:
    // The rect of `rect` inside a parent occupying `parentRect` (no scale).
    static UiRect RectInParent(const RectData& rect, const UiRect& parentRect);
    // The size `rect` takes inside a parent of `parentSize`.
    static Vec2 Size(const RectData& rect, Vec2 parentSize);

    // The node's rect in its canvas's units. A canvas spans the screen; a node without rect data
    // takes its parent's rect; a tree without a canvas is laid out against an empty rect at 0.
    static UiRect WorldRect(const Node& node);
    // The node's rect size in its own units, before any scale (RectTransform.rect.size).
    static Vec2 LocalSize(const Node& node);
    // Where the node's pivot lies in canvas units: the point a RectTransform's world position
    // names, and the one its own scale leaves in place.
    static Vec2 PivotPoint(const Node& node);
    // The anchored position that puts the node's pivot at `canvasPoint`, inside its parent as the
    // parent lies now; what to tween a node's anchored position to when it must reach a point.
    static Vec2 AnchoredPositionAt(const Node& node, Vec2 canvasPoint);
    // Moves the node (its anchored position) so that its pivot lies at `canvasPoint`.
    static void MovePivotTo(Node& node, Vec2 canvasPoint);
    // The product of the local scales from the canvas down to `node`.
    static Vec2 CanvasScale(const Node& node) { return Place(node).scale; }
    static bool Contains(const Node& node, Vec2 canvasPoint) { return WorldRect(node).Contains(canvasPoint); }
    // Screen pixels to the canvas units of the canvas holding `node`, and back.
    static Vec2 ScreenToCanvas(const Node& node, Vec2 screenPixels);
    static Vec2 CanvasToScreen(const Node& node, Vec2 canvasPoint);

    // Places `rect` at `offset` from its parent's top-left corner (x right, y down) with `size`,
    // anchored to that corner, as layout groups place their children.
    static void SetFromParentTopLeft(RectData& rect, Vec2 offset, Vec2 size);

private:
    struct Placement {
        UiRect rect;
        Vec2 scale{1.0f};  // accumulated local scale, which also scales the child offsets
    };
    static Placement Place(const Node& node);
    static Placement ParentPlacement(const Node& node) { return node.Parent() ? Place(*node.Parent()) : Placement{}; }
    // The pivot of `rect` placed in `parent` with its anchored position taken as zero.
    static Vec2 PivotAtRest(const RectData& rect, const Placement& parent);
    static const Canvas* RootCanvasAt(const Node& node);
};

}  // namespace engine
