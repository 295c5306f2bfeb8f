// TrailRenderer: recording and expiry of the trail's points.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace engine {

// Records the node's path once a frame: AdvanceFrame expires old points before it adds one at the
// end, and Submit passes the trail on unless it is empty.
int TrailRenderer::RenderQueue() const { return Material::kTransparentQueue; }

void TrailRenderer::AdvanceFrame() {
    const double now = Time::preciseTime;
    DropPointsOlderThan(now - time);
    if (!emitting) return;
    const Vec3 here = GetNode().Position();
    if (!points.empty() && Distance(newestPoint.position, here) < minVertexDistance) return;
    newestPoint = {here, now};
    if (points.empty()) oldestPoint = newestPoint;
    points.push_back(newestPoint);
}

void TrailRenderer::DropPointsOlderThan(double oldest) {
    if (points.empty() || oldestPoint.time >= oldest) return;
    // Times rise along the list, so the first point young enough ends the expired run: at 12
    // seconds with `time` 5, points from before 7 go.
    const auto firstKept = std::find_if(points.begin(), points.end(), [oldest](const Point& p) { return p.time >= oldest; });
    points.erase(points.begin(), firstKept);
    if (!points.empty()) oldestPoint = points.front();
}

void TrailRenderer::Submit(RenderBackend& backend, const CameraPass&) const {
    if (!points.empty()) backend.DrawTrail(*this);
}

}  // namespace engine
