// ScreenAnchors: the application's enabled screen anchors and the pass that runs over them at the
// start of every draw, when the camera has taken its place for the frame: every anchor is put
// over its target as the main camera sees it (none is in view while a later camera covers the main
// one's picture), then, highest priority first, each one the camera sees takes its place on the
// screen unless it gives way and a place it would cover is taken; last, each fades toward shown or
// hidden. A steady frame allocates nothing: the lists are kept.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Camera;
class ScreenAnchor;

class ScreenAnchors : public Service {
public:
    // Facing cosines below this fade toward the horizon (about the last 9 degrees before it).
    static constexpr float kHorizonBand = 0.15f;

    ScreenAnchors();
    static ScreenAnchors& Current();

    // The pass; fades move by the unscaled time since the last one, however far apart draws are.
    void Run();

private:
    friend class ScreenAnchor;

    void Add(ScreenAnchor& anchor);
    void Remove(ScreenAnchor& anchor);

    static bool CoveredByLaterCamera(const Camera& camera);
    static void Place(ScreenAnchor& anchor, const Camera& camera);
    static float HorizonShare(const ScreenAnchor& anchor, Vec3 world, Vec3 eye);
    // The offset, turned away from `awayFrom` when the anchor has one.
    static Vec2 Offset(const ScreenAnchor& anchor, const Camera& camera, Vec3 screen);
    // Puts the node's pivot on its edge facing back along `offset`.
    static void PivotToward(Node& node, Vec2 offset);
    // The screen pixels the anchor's marker radius covers, along `offset`.
    static Vec2 Clearance(const ScreenAnchor& anchor, Vec2 offset, const Camera& camera, Vec3 world, Vec3 screen);
    // Mirrors the placed node about the target's x (canvas units) when only that keeps it on screen.
    static void FlipAtScreenEdge(ScreenAnchor& anchor, float targetX);
    void Settle(ScreenAnchor& anchor);
    static void Fade(ScreenAnchor& anchor, float seconds);
    // The node's rect in screen pixels.
    static UiRect ScreenRect(const ScreenAnchor& anchor);

    std::vector<ScreenAnchor*> anchors;  // in the order they were enabled
    std::vector<ScreenAnchor*> ordered;  // per-pass scratch: highest priority first
    std::vector<UiRect> taken;           // per-pass scratch: places shown so far, screen pixels
    std::uint64_t enabled = 0;
    double lastRun = 0.0;  // Time::preciseUnscaledTime
};

}  // namespace engine
