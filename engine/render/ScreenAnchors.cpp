// ScreenAnchors: placement over the target, the horizon, the overlap pass and the fades.
#include "engine/render/ScreenAnchors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/AnchorKeepOut.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// Runs before each draw of the world, in two walks over the anchors. The first places each one
// over its target as the main camera sees it and notes whether it is in view. The second goes by
// priority: each anchor keeps its place, moves to another side or gives way to places already
// taken, then fades. All must be placed before any is settled, because the overlap test reads the
// markers of the others. Layout is in canvas units but markers and taken places are in screen
// pixels, so rects are scaled before they are compared.
constexpr float kMinLength = 1e-6f;
constexpr float kMinApart = 1.0f;  // pixels; closer on screen than this, there is no side to tell

// Screen pixels per canvas unit: at 2, 100 pixels are 50 units. A node without a canvas counts
// both as the same.
float ScaleOf(const Node& node) {
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? canvas->ScaleFactor() : 1.0f;
}
}  // namespace

ScreenAnchors::ScreenAnchors() {
    RenderWorld::Current().AddBeforeDraw([this] { Run(); });
}

ScreenAnchors& ScreenAnchors::Current() { return Application::Current().GetService<ScreenAnchors>(); }

void ScreenAnchors::Add(ScreenAnchor& anchor) {
    if (std::find(anchors.begin(), anchors.end(), &anchor) != anchors.end()) return;
    // An anchor that is disabled and enabled again gets a new number, so it falls behind others of
    // its priority.
    anchor.enableOrder = ++enabled;
    anchors.push_back(&anchor);
}

void ScreenAnchors::Remove(ScreenAnchor& anchor) { std::erase(anchors, &anchor); }

void ScreenAnchors::AddKeepOut(AnchorKeepOut& area) {
    if (std::find(keepOuts.begin(), keepOuts.end(), &area) == keepOuts.end()) keepOuts.push_back(&area);
}

void ScreenAnchors::RemoveKeepOut(AnchorKeepOut& area) { std::erase(keepOuts, &area); }

void ScreenAnchors::Run() {
    const double now = Time::preciseUnscaledTime;
    // Measured from run to run, so time spent on frames that were not drawn still counts towards
    // the fades.
    const float seconds = static_cast<float>(now - lastRun);
    lastRun = now;
    const Camera* camera = Camera::Main();
    const bool seen = camera && !CoveredByLaterCamera(*camera);
    for (ScreenAnchor* anchor : anchors) {
        // Cleared first, because Place returns early for a target that is missing or not in front
        // of the camera.
        anchor->inView = false;
        if (seen) Place(*anchor, *camera);
    }
    ordered.assign(anchors.begin(), anchors.end());
    std::sort(ordered.begin(), ordered.end(), [](const ScreenAnchor* a, const ScreenAnchor* b) {
        return a->priority != b->priority ? a->priority > b->priority : a->enableOrder < b->enableOrder;
    });
    taken.clear();
    // Kept-clear areas go in before any anchor, so no priority wins against them.
    for (const AnchorKeepOut* area : keepOuts) taken.push_back(ScreenRect(area->GetNode()));
    for (ScreenAnchor* anchor : ordered) {
        Settle(*anchor);
        Fade(*anchor, seconds);
    }
}

// A camera drawn later that clears the whole picture (a room shown over the world) hides what
// the anchors' camera sees, and so the labels over it.
bool ScreenAnchors::CoveredByLaterCamera(const Camera& camera) {
    const std::span<Camera* const> cameras = RenderWorld::Current().Cameras();
    return std::any_of(cameras.begin(), cameras.end(), [&](const Camera* other) {
        return other != &camera && other->depth > camera.depth && other->clearFlags == CameraClear::SolidColor;
    });
}

void ScreenAnchors::Place(ScreenAnchor& anchor, const Camera& camera) {
    const Node* target = anchor.target.Get();
    if (!target) return;
    const Vec3 world = target->Position();
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // Leaves position and horizon share as they were, so the node fades out where it last stood.
    if (screen.z <= camera.nearClipPlane) return;
    anchor.horizonShare = HorizonShare(anchor, world, camera.GetNode().Position());
    anchor.inView = anchor.horizonShare > 0.0f;
    RectData& rect = anchor.GetNode().EnsureRect();
    // Both anchors sit on the parent's minimum corner, so the position set by PutAt counts from
    // there.
    rect.anchorMin = rect.anchorMax = Vec2(0.0f);
    if (anchor.triesOtherSides) {
        // Kept once, on the first placement: an earlier pass may have left the node on another
        // side with a changed pivot, and reading it again would lose the original.
        if (!anchor.ownPivotKept) anchor.ownPivot = rect.pivot;
        anchor.ownPivotKept = true;
        rect.pivot = anchor.ownPivot;
    }
    const float marker = MarkerPixels(anchor, camera, world, screen);
    anchor.marker = {Vec2(screen) - Vec2(marker), Vec2(screen) + Vec2(marker)};
    anchor.seenAt = Vec2(screen);
    anchor.markerPixels = marker;
    PutAt(anchor, Offset(anchor, camera, screen));
}

void ScreenAnchors::PutAt(ScreenAnchor& anchor, Vec2 offset) {
    Node& node = anchor.GetNode();
    const Vec2 parentCorner = node.Parent() ? UiLayout::WorldRect(*node.Parent()).min : Vec2(0.0f);
    const float scale = ScaleOf(node);
    if (anchor.pivotFollowsOffset) PivotToward(node, offset);
    const Vec2 along = glm::length(offset) < kMinLength ? Vec2(0.0f) : glm::normalize(offset);
    const Vec2 pixels = anchor.seenAt + along * anchor.markerPixels;
    // At scale 2, with the parent's corner at 0, a target at pixel (400, 600), a 20 pixel marker
    // and offset (0, 30): (400, 620) / 2 + (0, 30) puts the pivot at (200, 340).
    node.EnsureRect().anchoredPosition = pixels / scale + offset - parentCorner;
    if (anchor.flipsAtScreenEdge) FlipAtScreenEdge(anchor, anchor.seenAt.x / scale);
}

void ScreenAnchors::FlipAtScreenEdge(ScreenAnchor& anchor, float targetX) {
    Node& node = anchor.GetNode();
    const Canvas* canvas = Canvas::RootOf(node);
    if (!canvas) return;
    const UiRect screen = canvas->Rect();
    const UiRect placed = UiLayout::WorldRect(node);
    const float mirroredMin = 2.0f * targetX - placed.max.x;
    const float mirroredMax = 2.0f * targetX - placed.min.x;
    const bool off = placed.min.x < screen.min.x || placed.max.x > screen.max.x;
    const bool mirroredFits = mirroredMin >= screen.min.x && mirroredMax <= screen.max.x;
    // On a screen 0 to 500 wide with the target at 480, a node from 490 to 550 mirrors to 410 to
    // 470, which fits, so it moves by -80. Where the mirror place would not fit either, it stays.
    if (off && mirroredFits) node.Rect()->anchoredPosition.x += mirroredMin - placed.min.x;
}

float ScreenAnchors::Facing(Vec3 point, Vec3 centre, Vec3 eye) {
    const Vec3 out = point - centre;
    const Vec3 toEye = eye - point;
    // Points that coincide give no direction to normalize, so they count as fully facing.
    if (glm::length(out) < kMinLength || glm::length(toEye) < kMinLength) return 1.0f;
    return glm::dot(glm::normalize(out), glm::normalize(toEye));
}

// A point above the ground shows a little past the horizon, but a label there would hang in the
// sky beside the globe's edge, so the node is gone by `horizonMargin`.
float ScreenAnchors::HorizonShare(const ScreenAnchor& anchor, Vec3 world, Vec3 eye) {
    if (!anchor.horizon) return 1.0f;
    // Zero while the facing cosine is at or below the margin, rising evenly to 1 over the band
    // above it.
    return Clamp01((Facing(world, *anchor.horizon, eye) - anchor.horizonMargin) / kHorizonBand);
}

Vec2 ScreenAnchors::Offset(const ScreenAnchor& anchor, const Camera& camera, Vec3 screen) {
    const Node* away = anchor.awayFrom.Get();
    if (!away) return anchor.offset;
    const Vec2 apart = Vec2(screen) - Vec2(camera.WorldToScreenPoint(away->Position()));
    if (glm::length(apart) < kMinApart) return anchor.offset;
    // Only the direction comes from the screen; the length stays in canvas units. Apart by (30,
    // 40) with an offset of length 10 gives (6, 8).
    return glm::normalize(apart) * glm::length(anchor.offset);
}

// The point where the offset's direction leaves the rect's middle, mirrored: the edge facing back.
void ScreenAnchors::PivotToward(Node& node, Vec2 offset) {
    if (glm::length(offset) < kMinLength) return;
    const Vec2 side = glm::normalize(offset);
    // Dividing by the larger component reaches the rect's border: straight up gives pivot (0.5,
    // 0), the middle of the bottom edge, and up-right on the diagonal gives (0, 0), the corner.
    node.EnsureRect().pivot = Vec2(0.5f) - side / (2.0f * std::max(std::abs(side.x), std::abs(side.y)));
}

float ScreenAnchors::MarkerPixels(const ScreenAnchor& anchor, const Camera& camera, Vec3 world, Vec3 screen) {
    if (anchor.clearance <= 0.0f) return 0.0f;
    // Steps along the camera's up, across the view, so the world radius shows at its full length
    // on screen.
    const Vec3 edge = camera.WorldToScreenPoint(world + camera.GetNode().Up() * anchor.clearance);
    return glm::length(Vec2(edge) - Vec2(screen));
}

void ScreenAnchors::Settle(ScreenAnchor& anchor) {
    anchor.wanted = false;
    if (!anchor.inView) return;
    if (anchor.givesWay && !Fits(anchor, ScreenRect(anchor.GetNode()), 0.0f) &&
        !(anchor.triesOtherSides && TakeAnotherSide(anchor)))
        return;
    anchor.wanted = true;
    // Read again, since TakeAnotherSide may have moved the node. A hidden anchor never gets here,
    // so it leaves its place free for those of lower priority.
    taken.push_back(ScreenRect(anchor.GetNode()));
}

bool ScreenAnchors::Fits(const ScreenAnchor& anchor, const UiRect& rect, float margin) const {
    const bool covered = std::any_of(taken.begin(), taken.end(), [&](const UiRect& t) { return t.Overlaps(rect); });
    // OnScreen measures the node itself and not `rect`, so the node must already stand where
    // `rect` says.
    return !covered && !CoversOtherMarker(anchor, rect, margin) && (!anchor.staysOnScreen || OnScreen(anchor));
}

bool ScreenAnchors::TakeAnotherSide(ScreenAnchor& anchor) {
    Node& node = anchor.GetNode();
    const Vec2 own = node.Rect()->anchoredPosition;
    const Vec2 ownPivot = node.Rect()->pivot;
    const Vec2 offset = anchor.offset;
    const float reach = glm::length(offset);
    if (reach < kMinLength) return false;
    const bool followed = anchor.pivotFollowsOffset;
    anchor.pivotFollowsOffset = true;
    bool found = false;
    // An offset of (30, 40) tries (-30, 40), then (0, 50), then (0, -50). PutAt moves the node for
    // real each time, so the test sees its true layout.
    for (const Vec2 side : {Vec2(-offset.x, offset.y), Vec2(0.0f, reach), Vec2(0.0f, -reach)}) {
        PutAt(anchor, side);
        const UiRect rect = ScreenRect(node);
        // The margin is half the node's height: one 40 pixels tall must stay 20 pixels off the
        // markers of other targets.
        if ((found = Fits(anchor, rect, 0.5f * rect.Height()))) break;
    }
    anchor.pivotFollowsOffset = followed;
    // Goes back to its own side, so that it fades out there instead of jumping.
    if (!found) {
        node.Rect()->pivot = ownPivot;
        node.Rect()->anchoredPosition = own;
    }
    return found;
}

bool ScreenAnchors::CoversOtherMarker(const ScreenAnchor& anchor, const UiRect& rect, float margin) const {
    const UiRect near{rect.min - Vec2(margin), rect.max + Vec2(margin)};
    return std::any_of(anchors.begin(), anchors.end(), [&](const ScreenAnchor* other) {
        // Anchors sharing a target may cover its marker, which also leaves out the anchor itself.
        // Markers count by `inView`, so one whose label gave way is still kept clear.
        return other->inView && other->clearance > 0.0f && other->target != anchor.target && other->marker.Overlaps(near);
    });
}

bool ScreenAnchors::OnScreen(const ScreenAnchor& anchor) {
    const Node& node = anchor.GetNode();
    const Canvas* canvas = Canvas::RootOf(node);
    if (!canvas) return true;
    const UiRect screen = canvas->Rect();
    const UiRect placed = UiLayout::WorldRect(node);
    // Both rects are in canvas units; touching the edge still counts as on screen.
    return placed.min.x >= screen.min.x && placed.max.x <= screen.max.x && placed.min.y >= screen.min.y &&
           placed.max.y <= screen.max.y;
}

void ScreenAnchors::Fade(ScreenAnchor& anchor, float seconds) {
    const float goal = anchor.wanted ? 1.0f : 0.0f;
    // A zero fade time must take this branch, as the other divides by it. Otherwise 0.05 seconds
    // of a 0.2 second fade moves `shown` by a quarter.
    if (!anchor.placedOnce || anchor.fadeSeconds <= 0.0f)
        anchor.shown = goal;
    else
        anchor.shown = MoveTowards(anchor.shown, goal, seconds / anchor.fadeSeconds);
    anchor.placedOnce = true;
    // The share is multiplied in here and not stored in `shown`, so nearing the horizon leaves the
    // fade's own progress alone: 0.5 shown at share 0.4 gives alpha 0.2.
    if (CanvasGroup* group = anchor.group.Get()) group->alpha = anchor.shown * anchor.horizonShare;
}

UiRect ScreenAnchors::ScreenRect(const Node& node) {
    const UiRect rect = UiLayout::WorldRect(node);
    const float scale = ScaleOf(node);
    return {rect.min * scale, rect.max * scale};
}

}  // namespace engine
