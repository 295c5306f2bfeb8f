// ScreenAnchor: keeps a UI node over a point of the 3D world. Whenever the world is drawn, so
// after the camera has moved, the anchor pass (ScreenAnchors) puts the node's pivot where the main
// camera sees the target, `offset` canvas units away; hides it while the target is behind the
// camera, past the horizon of the sphere centred on `horizon`, covered by an anchor of higher
// priority, by another anchor's marker or by a UI area kept clear (AnchorKeepOut), or while a
// later camera covers the main camera's picture; and fades it in and out through the CanvasGroup
// on its node. The node must be a UI node under a canvas.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

class ScreenAnchor : public Component {
public:
    Ref<Node> target;
    // The world centre of a sphere (a globe) whose far side hides the target; none: no horizon.
    std::optional<Vec3> horizon;
    // The facing cosine (between the way out of the sphere and the way to the camera) at which
    // the node is gone: 0 at the horizon itself; more hides it earlier, where the ground turns
    // edge-on and a label would seem to hang beside the sphere rather than over it.
    float horizonMargin = 0.0f;
    Vec2 offset{0.0f};  // canvas units from the target's point on the screen to the node's pivot
    // World units round the target (the marker the node labels) that the node keeps clear of: it
    // moves further along `offset` by that radius as the camera sees it, so zooming in never
    // pushes a marker under its label. Anchors of other targets that give way keep clear of the
    // marker too, so no label ever sits on or beside a neighbour's marker as if it were its own.
    float clearance = 0.0f;
    // When set, the offset turns to point away from where the camera sees this node, keeping its
    // length (a panel kept off the route a plane comes in along).
    Ref<Node> awayFrom;
    // The pivot sits on the node's edge that faces the target, wherever the offset points, so the
    // node lies wholly on that side: the middle of the bottom edge straight above, a corner on a
    // diagonal.
    bool pivotFollowsOffset = false;
    // A node that would run off the screen's left or right takes the mirror place on the target's
    // other side, where it fits (a label right of a city at the screen's right edge goes left).
    bool flipsAtScreenEdge = false;
    // A node that gives way hides, rather than being cut, where it would run past the screen's
    // edge (after any flip).
    bool staysOnScreen = false;
    // A node that gives way and finds its place taken tries the target's other sides (the offset
    // mirrored, then above, then below), each with the pivot on the edge facing the target, before
    // it hides; on another side it keeps a further clearance off other targets' markers, so it
    // never reads as a neighbour's label.
    bool triesOtherSides = false;
    int priority = 0;       // where anchors overlap on screen, the higher one keeps its place
    bool givesWay = true;   // false: shown whatever it overlaps; it still keeps others off its place
    float fadeSeconds = 0.2f;

    // How much the node shows now, 0 to 1: the CanvasGroup's alpha the anchor last set.
    float Visibility() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ScreenAnchors;

    Ref<CanvasGroup> group;
    std::uint64_t enableOrder = 0;  // ties of priority keep the order anchors appeared in
    float shown = 0.0f;             // the fade, before the horizon's share
    float horizonShare = 1.0f;      // 1 well in front of the horizon, falling to 0 at it
    UiRect marker;                  // screen pixels round the target that the clearance covers
    Vec2 seenAt{0.0f};              // screen pixels where the camera sees the target this pass
    float markerPixels = 0.0f;
    Vec2 ownPivot{0.5f};            // the node's pivot as built, for the offset's own side
    bool ownPivotKept = false;
    bool inView = false;
    bool wanted = false;            // the last pass shows it (it may still be fading toward it)
    bool placedOnce = false;  // the first pass shows it as it is, without a fade
    bool reportedNoGroup = false;
};

}  // namespace engine
