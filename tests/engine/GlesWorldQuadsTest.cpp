// WorldQuads: the trail ribbon faces the camera and narrows and fades from the plane back.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gles/WorldQuads.h"

namespace engine {

TEST(GlesWorldQuads, ATrailRibbonFacesTheCameraAndNarrowsAndFadesWithAge) {
    Application app;
    Node& plane = app.Scenes().ActiveScene().CreateNode("Plane");
    TrailRenderer& trail = plane.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.startWidth = 0.2f;
    trail.endWidth = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        plane.SetPosition({frame * 0.1f, 0.0f, 0.0f});
        app.Step(1.0f / 60.0f);
    }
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

}  // namespace engine
