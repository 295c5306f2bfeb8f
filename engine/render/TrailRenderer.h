// TrailRenderer: a ribbon behind a moving node. Once a frame, after LateUpdate, it records the
// node's world position when it has moved at least minVertexDistance from the newest point, and
// drops points older than `time` seconds (scaled time). The drawer runs the ribbon from the oldest
// point through the newer ones to the node itself, narrowing from startWidth to endWidth; past the
// point nearest `solidUpTo`, the ribbon is dashed (a route line ahead of its plane).
#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vec3 position;
        double time;  // Time::preciseTime when recorded
    };

    TrailRenderer() : Renderer(true) {}

    float time = 5.0f;       // seconds a point stays
    float startWidth = 1.0f;  // at the node
    float endWidth = 0.0f;    // at points `time` old
    Color color = Color::White();
    float minVertexDistance = 0.1f;
    bool emitting = true;  // false: records nothing new, old points still expire
    // Solid from the oldest point to the ribbon's point nearest this node, dashes after it; none:
    // solid all along. The dashes keep their places along the ribbon, so a solid part growing with
    // the node eats them instead of pushing them on. Found when drawn, so undrawn frames pay nothing.
    Ref<Node> solidUpTo;
    float dashLength = 0.1f;
    float gapLength = 0.1f;

    void Clear() { points.clear(); }
    // Oldest first.
    std::span<const Point> Points() const { return points; }

    int RenderQueue() const override;

protected:
    void AdvanceFrame() override;
    void Submit(RenderBackend& backend, const CameraPass& pass) const override;

private:
    void DropPointsOlderThan(double oldest);

    std::vector<Point> points;
    // Copies of the oldest and the newest point, valid while there are points: a long trail's
    // ends lie far apart in memory, and the frame's check needs only these.
    Point oldestPoint{};
    Point newestPoint{};
};

}  // namespace engine
