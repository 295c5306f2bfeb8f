// HorizonShrink: a marker on a globe keeps its size facing the camera and shrinks to nothing by
// the facing it is told, before the horizon, from wherever the camera now is.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/HorizonShrink.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Screen.h"

using namespace engine;

TEST(RenderHorizonShrink, AMarkerShrinksAwayBeforeTheHorizonAndGrowsBackWhenTheCameraComesRound) {
    Application app;
    Screen::SetSize(Screen::kDefaultSize);
    RenderWorld::Current().SetScreenSize(Screen::kDefaultSize);
    Scene& scene = app.Scenes().ActiveScene();
    Node& eye = scene.CreateNode("Camera");
    eye.SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<Camera>().taggedMain = true;
    const struct {
        float degreesFromFacing;  // round a unit globe from the point facing the camera
        float lowest, highest;    // of the share of its size
    } cases[] = {{0.0f, 1.0f, 1.0f}, {60.0f, 1.0f, 1.0f}, {79.0f, 0.05f, 0.95f}, {84.0f, 0.0f, 0.0f}, {150.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const float a = c.degreesFromFacing * kDeg2Rad;
        Node& pin = scene.CreateNode("Pin");
        pin.SetPosition({std::sin(a), 0.0f, -std::cos(a)});
        pin.SetLocalScale(Vec3(2.0f));
        HorizonShrink& shrink = pin.AddComponent<HorizonShrink>();
        shrink.hiddenAt = 0.05f;
        shrink.band = 0.1f;
        app.Step(1.0f / 60.0f);
        EXPECT_GE(shrink.Share(), c.lowest) << c.degreesFromFacing << " degrees";
        EXPECT_LE(shrink.Share(), c.highest) << c.degreesFromFacing << " degrees";
        EXPECT_NEAR(pin.LocalScale().x, 2.0f * shrink.Share(), 1e-5f) << c.degreesFromFacing << " degrees";

        eye.SetPosition(pin.Position() * 10.0f);  // the camera comes round over the pin
        app.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(pin.LocalScale().x, 2.0f) << "seen from above, at " << c.degreesFromFacing << " degrees";
        eye.SetPosition({0.0f, 0.0f, -10.0f});
        DestroyImmediate(&pin);
    }
}

// Held above a unit globe, judged by the ground under it: it shrinks towards that ground, whole and
// in its own place while the ground faces the camera, at the ground and gone once it is hidden.
TEST(RenderHorizonShrink, ANodeHeldAboveTheGroundIsJudgedByItAndSinksIntoItAsItShrinks) {
    Application app;
    Screen::SetSize(Screen::kDefaultSize);
    RenderWorld::Current().SetScreenSize(Screen::kDefaultSize);
    Scene& scene = app.Scenes().ActiveScene();
    scene.CreateNode("Camera").AddComponent<Camera>().taggedMain = true;  // at the origin: the globe is at z = 10
    const Vec3 centre{0.0f, 0.0f, 10.0f};
    const struct {
        float degreesFromFacing;
        float share;  // of its size, and of its height over its ground
    } cases[] = {{0.0f, 1.0f}, {60.0f, 1.0f}, {80.0f, 0.5f}, {84.0f, 0.0f}, {150.0f, 0.0f}};
    for (const auto& c : cases) {
        const float a = c.degreesFromFacing * kDeg2Rad;
        const Vec3 up{std::sin(a), 0.0f, -std::cos(a)};
        Node& stand = scene.CreateNode("Stand");
        stand.SetPosition(centre + up * 1.2f);
        Node& marker = stand.CreateChild("Marker");
        marker.SetLocalScale(Vec3(2.0f));
        HorizonShrink& shrink = marker.AddComponent<HorizonShrink>();
        shrink.centre = centre;
        shrink.groundRadius = 1.0f;
        // Its ground's facing, seen from the origin, runs from 1 facing to 0 about 84 degrees round.
        const float groundFacing = glm::dot(up, glm::normalize(-(centre + up)));
        shrink.hiddenAt = c.share > 0.0f && c.share < 1.0f ? groundFacing - 0.05f : 0.05f;
        shrink.band = 0.1f;
        app.Step(1.0f / 60.0f);
        SCOPED_TRACE(std::to_string(c.degreesFromFacing) + " degrees");
        EXPECT_NEAR(shrink.Share(), c.share, 1e-4f);
        EXPECT_NEAR(marker.LocalScale().x, 2.0f * c.share, 1e-4f);
        const Vec3 at = marker.Position() - centre;
        EXPECT_NEAR(glm::length(at), 1.0f + 0.2f * c.share, 1e-4f) << "over its own ground";
        EXPECT_GT(glm::dot(glm::normalize(at), up), 0.9999f) << "straight over its ground";
        if (c.share == 1.0f) {
            EXPECT_EQ(marker.LocalPosition(), Vec3(0.0f)) << "in its own place";
        }
        DestroyImmediate(&stand);
    }
}
