// The globe's orbit and zoom from touches, the camera's placement on its orbit, and the spinners.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/frame/InputManager.h"
#include "game/world/CameraManager.h"
#include "game/world/LevelContainer.h"
#include "game/world/RotatorSun.h"
#include "game/world/SphereRotater.h"
#include "game/world/star.h"
#include "GameTestScene.h"
#include "WorldTestScene.h"

using namespace skyroutes;
using engine::PointerPhase;
using engine::Vec2;
using engine::Vec3;

namespace {

// The expected turns in this suite are built from this step, so changing it changes the tilt and
// orbit numbers worked out below.
constexpr float kFrame = 1.0f / 60.0f;

// A camera orbiting a target at the origin, a drag input the test sets by hand (no canvas routes
// pointers to it) and the rotater; fingers are pushed straight into the input.
class GlobeOrbit : public test::GameTest {
protected:
    GlobeOrbit() {
        // Lives until the constructor ends, so all the nodes and fields below are set up inside
        // one batch.
        engine::ActivationBatch batch;
        engine::Node& target = scene().CreateNode("Globe");
        engine::Node& node = scene().CreateNode("Camera");
        node.SetPosition({0.0f, 0.0f, -12.0f});
        camera = &node.AddComponent<engine::Camera>();
        camera->taggedMain = true;
        camera->fieldOfView = 55.0f;
        manager = &node.AddComponent<CameraManager>();
        manager->positionTargets = {target};
        // Matches the camera node's z of -12 with the target at the origin, so the orbit distance
        // and the starting pose agree.
        manager->xDistance = -12.0f;
        engine::Node& area = scene().CreateNode("Input");
        area.CreateChild("Cursor");
        input = &area.AddComponent<InputManager>();
        rotater = &scene().CreateNode("Rotater").AddComponent<SphereRotater>();
    }

    // Numbers the points from 0 in list order, so the first point of a Down and the first point of
    // the following Move belong to the same finger. All points are pushed before the single step,
    // which makes them arrive in the same frame.
    void Fingers(PointerPhase phase, std::initializer_list<Vec2> at) {
        int finger = 0;
        for (Vec2 point : at) engine::Input::PushPointer(phase, point, finger++);
        app.Step(kFrame);
    }
    // One finger on the screen for `frames` frames (the last one lifting it) with the drag input at `drag`.
    void Drag(Vec2 drag, int frames) {
        // Stays set after the finger lifts, since nothing here clears it; a later touch in the
        // same test starts with this drag still in place.
        input->input = drag;
        Fingers(PointerPhase::Down, {{500.0f, 900.0f}});
        // The Down and the Up each take a step of their own, so the loop starts at 2 and the total
        // comes to `frames`. With 2 frames it doesn't run at all.
        for (int i = 2; i < frames; ++i) app.Step(kFrame);
        Fingers(PointerPhase::Up, {{500.0f, 900.0f}});
    }

    engine::Camera* camera;
    CameraManager* manager;
    InputManager* input;
    SphereRotater* rotater;
};

// The parameter is the vertical drag, and its sign decides which of the two limits is reached.
class TiltClamp : public GlobeOrbit, public ::testing::WithParamInterface<float> {};

// 21 frames at full speed would tilt 77 degrees.
TEST_P(TiltClamp, ADragPastTheLimitStopsTheTiltAtSixty) {
    const float drag = GetParam();
    Drag({0.0f, drag}, 21);
    // The tilt runs against the drag: -1 ends at +60 and 1 at -60. The comparison is exact because
    // a clamped value lands on the limit itself.
    EXPECT_EQ(rotater->yValue, drag < 0 ? 60.0f : -60.0f);
    // The rotater hands its result to the camera through the manager's fields, so the look angle
    // has to be the clamped tilt and not the raw 77 degrees.
    EXPECT_EQ(manager->yLookAngle, rotater->yValue);
    EXPECT_EQ(manager->xDistance, SphereRotater::kOrbitDistance);
}

INSTANTIATE_TEST_SUITE_P(BothWays, TiltClamp, ::testing::Values(-1.0f, 1.0f));

TEST_F(GlobeOrbit, ZoomedInTheSameDragTurnsTheOrbitLess) {
    Drag({1.0f, 0.0f}, 2);
    const float wide = rotater->xValue;
    // Both frames of the drag count, the one that touches and the one that lifts: 2 / 60 x 55 x 4
    // is about 7.33 degrees.
    EXPECT_NEAR(wide, 2 * kFrame * 55.0f * 4.0f, 1e-4f);
    // Back to zero, so the second drag is measured alone and not on top of the first.
    rotater->xValue = 0.0f;
    camera->fieldOfView = 20.0f;
    Drag({1.0f, 0.0f}, 2);
    // The turn is proportional to the field of view: at 20 degrees the same drag gives about 2.67
    // degrees, 20/55 of the wide one.
    EXPECT_NEAR(rotater->xValue / wide, 20.0f / 55.0f, 1e-4f);
}

// Two fingers' positions before and after one move, in pixels, with the field of view in degrees
// at the start and the one expected at the end.
struct PinchCase {
    float startFov;
    Vec2 from[2];
    Vec2 to[2];
    float endFov;
};

class Pinch : public GlobeOrbit, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(Pinch, TwoFingersChangeTheFieldOfViewWithinItsLimits) {
    const PinchCase& c = GetParam();
    camera->fieldOfView = c.startFov;
    // A full drag is left in place on purpose of the last check: if two fingers could orbit,
    // `xValue` would leave zero.
    input->input = {1.0f, 1.0f};
    Fingers(PointerPhase::Down, {c.from[0], c.from[1]});
    // The zoom comes from the change in distance between two frames, so the Down has to be stepped
    // first to give the Move something to be compared with.
    Fingers(PointerPhase::Move, {c.to[0], c.to[1]});
    EXPECT_NEAR(camera->fieldOfView, c.endFov, 1e-3f);
    EXPECT_EQ(rotater->xValue, 0.0f);  // two fingers never orbit
}

// The other two cases overshoot a limit. From 200 to 1000 apart would take 26.7 off 30 and stops
// at 20; from 900 to 90 apart would add 27 to 40 and stops at 55.
INSTANTIATE_TEST_SUITE_P(
    Spreads, Pinch,
    ::testing::Values(
        // Spreading from 200 to 400 pixels apart zooms in by 200 x 2 / 60.
        PinchCase{55.0f, {{440, 960}, {640, 960}}, {{340, 960}, {740, 960}}, 55.0f - 400.0f / 60.0f},
        PinchCase{30.0f, {{440, 960}, {640, 960}}, {{40, 960}, {1040, 960}}, 20.0f},
        PinchCase{40.0f, {{90, 960}, {990, 960}}, {{500, 960}, {590, 960}}, 55.0f}));

TEST_F(GlobeOrbit, ThreeFingersNeitherOrbitNorZoom) {
    input->input = {1.0f, 1.0f};
    Fingers(PointerPhase::Down, {{100, 900}, {500, 900}, {900, 900}});
    // The first two fingers go from 400 to about 492 pixels apart, so a pinch read from that pair
    // alone would show up in the field of view.
    Fingers(PointerPhase::Move, {{50, 800}, {500, 1000}, {1000, 900}});
    EXPECT_EQ(rotater->xValue, 0.0f);
    EXPECT_EQ(rotater->yValue, 0.0f);
    EXPECT_EQ(camera->fieldOfView, 55.0f);
}

TEST_F(GlobeOrbit, WhileACityUnlocksNeitherTheOrbitNorTheCameraMoves) {
    LevelContainer& world = scene().CreateNode("World").AddComponent<LevelContainer>();
    world.SetEnabled(false);  // registered, but not running its own steps
    // The flag an unlock raises; here it is set by hand and stays up for the whole drag.
    world.lockedLevel = true;
    const Vec3 pose = camera->GetNode().Position();
    // Gives the camera somewhere to go. Without a pending quarter turn, an unchanged pose would
    // prove nothing about the lock.
    manager->xLookAngle = 90.0f;
    Drag({1.0f, 0.0f}, 10);
    EXPECT_EQ(rotater->xValue, 0.0f);
    EXPECT_EQ(camera->GetNode().Position(), pose);
}

TEST_F(GlobeOrbit, TheTutorialsCameraLockStopsOrbitZoomAndCamera) {
    // Registers itself as the tutorial's instance while it is in scope, so it has to stay alive
    // until the last step of the test.
    test::TutorialStandIn tutorial;
    tutorial.locked = true;
    manager->xLookAngle = 90.0f;
    const Vec3 pose = camera->GetNode().Position();
    Drag({1.0f, 1.0f}, 5);
    Fingers(PointerPhase::Down, {{440, 960}, {640, 960}});
    // From 200 to 1000 pixels apart: without the lock this would take the view from 55 down to
    // about 28.3 degrees.
    Fingers(PointerPhase::Move, {{40, 960}, {1040, 960}});
    EXPECT_EQ(rotater->xValue, 0.0f);
    EXPECT_EQ(camera->fieldOfView, 55.0f);
    EXPECT_EQ(camera->GetNode().Position(), pose);
}

// The tilt turns first about the world's right axis, then the orbit about its up axis: 30 degrees
// up and a quarter turn round puts the camera at (-12 cos 30, 12 sin 30, 0).
TEST_F(GlobeOrbit, TheCameraGlidesOntoItsOrbitAndTurnsToTheTarget) {
    manager->SetRotation(-12.0f, 0.0f, 0.0f, 90.0f, 30.0f);
    const Vec3 orbit{-12.0f * std::cos(glm::radians(30.0f)), 6.0f, 0.0f};
    app.Step(kFrame);
    // The camera starts at (0, 0, -12), about 17 units from the goal at (-10.39, 6, 0); more than
    // 1 unit left after one frame means it is still on its way.
    const float firstStep = glm::distance(camera->GetNode().Position(), orbit);
    EXPECT_GT(firstStep, 1.0f);  // smoothed, not placed at once
    app.Advance(3.0, kFrame);
    EXPECT_LT(glm::distance(camera->GetNode().Position(), orbit), 1e-2f);
    // The target sits at the origin, so the direction to it is the negated orbit position, and a
    // dot product of 1 means the camera faces it.
    EXPECT_NEAR(glm::dot(camera->GetNode().Forward(), engine::Normalize(-orbit)), 1.0f, 1e-4f);
}

TEST_F(GlobeOrbit, TurningOnlyAboutTheVerticalKeepsTheCameraLevel) {
    // The same angles as in the test above, but the 30 degree tilt must not reach the view: a
    // tilted camera would give a dot product of cos 30, about 0.87, instead of 1.
    manager->rotateAllAxis = false;
    manager->SetRotation(-12.0f, 0.0f, 0.0f, 90.0f, 30.0f);
    app.Advance(3.0, kFrame);
    EXPECT_NEAR(glm::dot(camera->GetNode().Forward(), engine::kRight), 1.0f, 1e-4f);
}

TEST_F(GlobeOrbit, SeveralTargetsAreLookedAtThroughTheMiddleOfTheirBox) {
    engine::Node& a = scene().CreateNode("A");
    a.SetPosition({2.0f, 0.0f, 0.0f});
    engine::Node& b = scene().CreateNode("B");
    b.SetPosition({0.0f, 4.0f, 0.0f});
    // Replaces the single target set by the fixture, so the globe at the origin no longer counts.
    manager->positionTargets = {a, b};
    app.Step(kFrame);
    EXPECT_EQ(manager->targetPosition, Vec3(1.5f, 2.0f, 0.0f));
}

TEST_F(GlobeOrbit, AFixedStepCameraMovesOnlyInPhysicsSteps) {
    manager->updateType = CameraUpdateType::Fixed;
    manager->xLookAngle = 90.0f;
    const Vec3 pose = camera->GetNode().Position();
    // Too short to bring a physics step, so the pending quarter turn must wait; by 0.025 s in
    // total one has run and the camera has moved.
    app.Step(0.01f);
    EXPECT_EQ(camera->GetNode().Position(), pose);
    app.Step(0.015f);
    EXPECT_NE(camera->GetNode().Position(), pose);
}

struct SpinCase {
    // Picks the component under test; `side` matters only for a `star`, where it selects the
    // direction and the rate.
    bool isStar;
    bool side;
    Vec3 eulerAfterHalfASecond;
};

class Spinners : public test::GameTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spinners, TurnAtTheirOwnRateAboutTheirOwnAxis) {
    const SpinCase& c = GetParam();
    engine::Node& node = scene().CreateNode("Spinner");
    if (c.isStar)
        node.AddComponent<star>().side = c.side;
    else
        node.AddComponent<RotatorSun>();
    // Ten steps of 0.05 s, so the result is a sum over frames and the tolerance below allows for
    // rounding in the angles read back.
    app.Advance(0.5, 0.05f);
    const Vec3 euler = node.LocalEulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(euler[i], c.eulerAfterHalfASecond[i], 0.05f) << i;
}

// Angles read back between 0 and 360, so backward turns are written as 360 minus the turn. Over
// half a second the sun turns -37.5 about z (75 degrees a second), and the star -275 or +250 about
// y (550 or 500 a second).
INSTANTIATE_TEST_SUITE_P(Rates, Spinners,
                         ::testing::Values(SpinCase{false, false, {0.0f, 0.0f, 360.0f - 37.5f}},
                                           SpinCase{true, true, {0.0f, 360.0f - 275.0f, 0.0f}},
                                           SpinCase{true, false, {0.0f, 250.0f, 0.0f}}));

}  // namespace
