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
