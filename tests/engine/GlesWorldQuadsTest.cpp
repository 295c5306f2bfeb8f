// WorldQuads: the trail ribbon faces the camera and narrows and fades from the plane back, and is
// dashed ahead of the node it is solid up to.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gles/WorldQuads.h"

namespace engine {

namespace {
// A trail whose node ran along the x axis from 0, 0.1 a frame, keeping points for `time` seconds.
TrailRenderer& TrailAlongX(Application& app, int frames, float time) {
    Node& node = app.Scenes().ActiveScene().CreateNode("Plane");
    TrailRenderer& trail = node.AddComponent<TrailRenderer>();
    trail.time = time;
    trail.minVertexDistance = 0.05f;
    for (int frame = 0; frame < frames; ++frame) {
        node.SetPosition({frame * 0.1f, 0.0f, 0.0f});
        app.Step(1.0f / 60.0f);
    }
    return trail;
}

// Whether a quad of the batch covers the point `x` along a ribbon lying on the x axis.
bool Covered(const QuadBatch& batch, float x) {
    const std::vector<BatchVertex>& v = batch.Vertices();
    const std::vector<std::uint32_t>& i = batch.Indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const float low = std::min({v[i[t]].position.x, v[i[t + 1]].position.x, v[i[t + 2]].position.x});
        const float high = std::max({v[i[t]].position.x, v[i[t + 1]].position.x, v[i[t + 2]].position.x});
        if (x >= low && x <= high) return true;
    }
    return false;
}
}  // namespace

TEST(GlesWorldQuads, ATrailRibbonFacesTheCameraAndNarrowsAndFadesWithAge) {
    Application app;
    TrailRenderer& trail = TrailAlongX(app, 30, 1.0f);
    trail.startWidth = 0.2f;
    trail.endWidth = 0.0f;
    QuadBatch batch;
    WorldQuads quads;
    quads.AddTrail(batch, trail, {1.5f, 0.0f, -10.0f}, Time::preciseTime, Vec2(0.5f));
    const std::vector<BatchVertex>& v = batch.Vertices();
    ASSERT_GE(v.size(), 4u);
    float previousWidth = -1.0f;
    std::uint32_t previousAlpha = 0;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {  // oldest pair first
        const Vec3 across = v[i + 1].position - v[i].position;
        EXPECT_NEAR(across.z, 0.0f, 1e-3f) << "the ribbon lies flat towards the camera";
        EXPECT_GE(glm::length(across), previousWidth);
        EXPECT_GE(v[i].color >> 24, previousAlpha);
        previousWidth = glm::length(across);
        previousAlpha = v[i].color >> 24;
    }
    EXPECT_NEAR(previousWidth, 0.2f, 1e-3f) << "full width at the plane";
    EXPECT_EQ(previousAlpha, 255u);
}

TEST(GlesWorldQuads, PastTheNodeItIsSolidUpToARibbonIsDashedAndTheDashesKeepTheirPlaces) {
    Application app;
    TrailRenderer& trail = TrailAlongX(app, 21, 100.0f);  // a straight run from x = 0 to x = 2
    trail.dashLength = 0.2f;
    trail.gapLength = 0.1f;  // dashes from 0.3 k to 0.3 k + 0.2
    Node& plane = app.Scenes().ActiveScene().CreateNode("Plane");
    const struct {
        std::optional<float> planeX;  // flying above the line; none: no plane to split at
        std::vector<float> drawn, left;
    } cases[] = {
        {std::nullopt, {0.05f, 0.55f, 1.25f, 1.95f}, {}},
        {0.55f, {0.05f, 0.5f, 0.65f, 0.75f, 0.95f, 1.95f}, {0.85f, 1.15f, 1.45f, 1.75f}},
        {0.95f, {0.05f, 0.55f, 0.85f, 0.95f, 1.25f}, {1.15f, 1.45f}},
        {-0.5f, {0.05f, 0.35f}, {0.25f, 0.55f}},
    };
    for (const auto& c : cases) {
        trail.solidUpTo = c.planeX ? &plane : nullptr;
        plane.SetPosition({c.planeX.value_or(0.0f), 0.3f, 0.0f});
        QuadBatch batch;
        WorldQuads quads;
        quads.AddTrail(batch, trail, {1.0f, 0.0f, -10.0f}, Time::preciseTime, Vec2(0.5f));
        const float at = c.planeX.value_or(-1.0f);
        for (const float x : c.drawn) EXPECT_TRUE(Covered(batch, x)) << "plane at " << at << ": nothing at " << x;
        for (const float x : c.left) EXPECT_FALSE(Covered(batch, x)) << "plane at " << at << ": a gap at " << x;
    }
}

}  // namespace engine
