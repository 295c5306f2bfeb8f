// TrailRenderer: recording and expiry of the trail's points.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace engine {

int TrailRenderer::RenderQueue() const { return Material::kTransparentQueue; }

void TrailRenderer::AdvanceFrame() {
    const double now = Time::preciseTime;
    DropPointsOlderThan(now - time);
    if (!emitting) return;
    const Vec3 here = GetNode().Position();
    if (!points.empty() && Distance(points.back().position, here) < minVertexDistance) return;
    points.push_back({here, now});
}

void TrailRenderer::DropPointsOlderThan(double oldest) {
    const auto firstKept = std::find_if(points.begin(), points.end(), [oldest](const Point& p) { return p.time >= oldest; });
    points.erase(points.begin(), firstKept);
}

void TrailRenderer::Submit(RenderBackend& backend, const CameraPass&) const {
    if (!points.empty()) backend.DrawTrail(*this);
}

}  // namespace engine
