// ScreenAnchors: the application's enabled screen anchors and the pass that runs over them at the
// start of every draw, when the camera has taken its place for the frame: every anchor is put
// over its target as the main camera sees it (none is in view while a later camera covers the main
// one's picture); the areas kept clear are taken first, then, highest priority first, each anchor
// the camera sees takes its place on the screen unless it gives way and a place it would cover is
// taken, another target's marker lies there, or it would run off a screen it must stay on; last,
// each fades toward shown or hidden. A steady frame allocates nothing: the lists are kept.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class AnchorKeepOut;
class Camera;
class Node;
class ScreenAnchor;

class ScreenAnchors : public Service {
public:
    // Facing cosines below this fade toward the horizon (about the last 9 degrees before it).
    static constexpr float kHorizonBand = 0.15f;

    ScreenAnchors();
    static ScreenAnchors& Current();

    // The cosine between the way out of the sphere centred on `centre` through `point` and the way
    // from `point` to `eye`: 1 facing the eye, 0 on the horizon, negative past it (1 when either
    // way has no length).
    static float Facing(Vec3 point, Vec3 centre, Vec3 eye);

    // The pass; fades move by the unscaled time since the last one, however far apart draws are.
    void Run();

private:
    friend class AnchorKeepOut;
    friend class ScreenAnchor;

    void Add(ScreenAnchor& anchor);
    void Remove(ScreenAnchor& anchor);
    void AddKeepOut(AnchorKeepOut& area);
    void RemoveKeepOut(AnchorKeepOut& area);

    static bool CoveredByLaterCamera(const Camera& camera);
    static void Place(ScreenAnchor& anchor, const Camera& camera);
    static float HorizonShare(const ScreenAnchor& anchor, Vec3 world, Vec3 eye);
    // The offset, turned away from `awayFrom` when the anchor has one.
    static Vec2 Offset(const ScreenAnchor& anchor, const Camera& camera, Vec3 screen);
    // Puts the node `offset` canvas units from where the target is seen, clear of its marker.
    static void PutAt(ScreenAnchor& anchor, Vec2 offset);
    // Whether the node's place `rect` is free: no place taken, no other marker within `margin`
    // pixels, on screen where it must be.
    bool Fits(const ScreenAnchor& anchor, const UiRect& rect, float margin) const;
    // Moves the node to the first of the target's other sides that fits; false, back on its own
    // side, when none does.
    bool TakeAnotherSide(ScreenAnchor& anchor);
    // Puts the node's pivot on its edge facing back along `offset`.
    static void PivotToward(Node& node, Vec2 offset);
    // The screen pixels the anchor's marker radius covers.
    static float MarkerPixels(const ScreenAnchor& anchor, const Camera& camera, Vec3 world, Vec3 screen);
    // Mirrors the placed node about the target's x (canvas units) when only that keeps it on screen.
    static void FlipAtScreenEdge(ScreenAnchor& anchor, float targetX);
    void Settle(ScreenAnchor& anchor);
    // Whether another target's marker lies under the rect.
    bool CoversOtherMarker(const ScreenAnchor& anchor, const UiRect& rect, float margin = 0.0f) const;
    static bool OnScreen(const ScreenAnchor& anchor);
    // The node's rect in screen pixels.
    static UiRect ScreenRect(const Node& node);
    static void Fade(ScreenAnchor& anchor, float seconds);

    std::vector<ScreenAnchor*> anchors;  // in the order they were enabled
    std::vector<AnchorKeepOut*> keepOuts;
    std::vector<ScreenAnchor*> ordered;  // per-pass scratch: highest priority first
    std::vector<UiRect> taken;           // per-pass scratch: places shown so far, screen pixels
    std::uint64_t enabled = 0;
    double lastRun = 0.0;  // Time::preciseUnscaledTime
};

}  // namespace engine
