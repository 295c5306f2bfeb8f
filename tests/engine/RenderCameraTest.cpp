// Camera: projection onto the screen (bottom-left pixels, left-handed +Z forward), rays back
// through it, the depth range OpenGL expects, and the choice of the main camera.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

// Places cameras in the active scene and checks which pixels world points land on and that rays
// through those pixels lead back to the points. The camera takes its aspect from the screen size
// of the shared render world, so tests that need a certain shape set it there before they project.
// The first test relies on the default portrait size of 1080 by 1920, whose middle is (540, 960).
// The last two tests cover the depth range and the choice of the main camera.
class RenderCamera : public ::testing::Test {
protected:
    Camera& MakeCamera(const char* name, Vec3 position = kZero, Vec3 euler = kZero) {
        Node& node = app.Scenes().ActiveScene().CreateNode(name);
        node.SetPosition(position);
        node.SetEulerAngles(euler);
        return node.AddComponent<Camera>();
    }

    Application app;
    // Members are initialised in the order of their declaration, so the application exists before
    // the current render world is looked up.
    RenderWorld& world = RenderWorld::Current();
};

// Takes away the part of the offset that runs along the ray and measures the rest. The direction
// must have length 1, or the part taken away would be scaled wrongly. The distance is to the whole
// line, so a point behind the origin can also give 0; the ray test checks the side separately.
float DistanceToRay(const Ray& ray, Vec3 point) {
    const Vec3 along = ray.direction * glm::dot(point - ray.origin, ray.direction);
    return glm::length(point - ray.origin - along);
}

}  // namespace

TEST_F(RenderCamera, APointStraightAheadLandsAtTheCentreAndRightAndUpStayRightAndUp) {
    const struct {
        Vec3 position, euler;
    } poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{0, 0, -12}, {0, 90, 0}}, {{3, 4, 5}, {30, -60, 0}}, {{1, 2, 3}, {-20, 200, 15}}};
    for (const auto& pose : poses) {
        Camera& camera = MakeCamera("Camera", pose.position, pose.euler);
        const Node& node = camera.GetNode();
        const Vec3 ahead = node.Position() + node.Forward() * 10.0f;
        const Vec3 centre = camera.WorldToScreenPoint(ahead);
        EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
        EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
        // The z of a screen point is the distance ahead of the camera in world units, not a depth
        // between 0 and 1.
        EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
        const Vec3 right = camera.WorldToScreenPoint(ahead + node.Right());
        EXPECT_GT(right.x, centre.x + 10.0f);
        // Holds for the rolled pose too, because the step follows the node's own right axis and
        // not the horizon.
        EXPECT_NEAR(right.y, centre.y, 1e-2f);
        const Vec3 up = camera.WorldToScreenPoint(ahead + node.Up());
        EXPECT_GT(up.y, centre.y + 10.0f);
        EXPECT_NEAR(up.x, centre.x, 1e-2f);
        DestroyImmediate(&camera.GetNode());
    }
}

TEST_F(RenderCamera, TheFieldOfViewIsVerticalAndTheAspectComesFromTheScreen) {
    // At 90 degrees the view spans as far up as it looks ahead; the width follows the aspect.
    const struct {
        Vec2 screen;
        Vec3 point;
        // In the last case, at depth 10, the half height is 10 and the half width 10 * 1000 / 2000
        // = 5. So x = -2.5 lies half way to the left edge, at pixel 250, and y = 5 half way to the
        // top, at 1500.
        Vec2 expected;
    } cases[] = {{{1000, 1000}, {10, 0, 10}, {1000, 500}},
                 {{1000, 1000}, {0, -10, 10}, {500, 0}},
                 {{2000, 1000}, {20, 10, 10}, {2000, 1000}},
                 {{1000, 2000}, {-2.5f, 5, 10}, {250, 1500}}};
    Camera& camera = MakeCamera("Camera");
    camera.fieldOfView = 90.0f;
    for (const auto& c : cases) {
        world.SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(camera.Aspect(), c.screen.x / c.screen.y);
        const Vec3 screen = camera.WorldToScreenPoint(c.point);
        EXPECT_NEAR(screen.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(screen.y, c.expected.y, 1e-2f);
    }
}

TEST_F(RenderCamera, ARayThroughAPointsScreenPositionPassesThroughThePoint) {
    Camera& camera = MakeCamera("Camera", {2, 1, -8}, {10, 25, 5});
    camera.fieldOfView = 40.0f;
    const Vec3 points[] = {{2, 1, 5}, {4, -1, 3}, {0, 3, 10}, {6, 0, 0}};
    for (const Vec3& point : points) {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // Stops here for a point behind the camera, since no ray into the view could pass through
        // it.
        ASSERT_GT(screen.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        EXPECT_LT(DistanceToRay(ray, point), 1e-3f);
        EXPECT_GT(glm::dot(point - ray.origin, ray.direction), 0.0f);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray starts on the near plane.
        EXPECT_NEAR(glm::dot(ray.origin - camera.GetNode().Position(), camera.GetNode().Forward()), camera.nearClipPlane, 1e-4f);
    }
}

// A shifted lens moves the whole picture by its share of the screen, its own for each orientation,
// and rays through the screen still meet the points shown there.
TEST_F(RenderCamera, AShiftedLensMovesThePictureAndItsRaysTogether) {
    Camera& camera = MakeCamera("Camera", {1, 2, -6}, {15, -20, 0});
    camera.lensShift = {0.0f, 0.125f};
    camera.lensShiftLandscape = {-0.25f, 0.0f};
    // The shift is added to the middle of the screen. In portrait 0.125 * 2000 raises it from 1000
    // to 1250; in landscape -0.25 * 2000 moves it left from 1000 to 500.
    const struct {
        Vec2 screen;
        Vec2 middle;  // where a point straight ahead shows
    } cases[] = {{{1000, 2000}, {500, 1250}}, {{2000, 1000}, {500, 500}}};
    const Node& node = camera.GetNode();
    for (const auto& c : cases) {
        // Set before projecting, since the screen's shape decides both the aspect and which of the
        // two shifts applies.
        world.SetScreenSize(c.screen);
        const Vec3 ahead = camera.WorldToScreenPoint(node.Position() + node.Forward() * 7.0f);
        EXPECT_NEAR(ahead.x, c.middle.x, 1e-2f) << c.screen.x;
        EXPECT_NEAR(ahead.y, c.middle.y, 1e-2f) << c.screen.x;
        for (const Vec3 point : {Vec3(2, 1, 5), Vec3(4, -1, 3)}) {
            const Vec3 shown = camera.WorldToScreenPoint(point);
            EXPECT_LT(DistanceToRay(camera.ScreenPointToRay({shown.x, shown.y}), point), 1e-3f) << c.screen.x;
        }
    }
}

TEST_F(RenderCamera, ProjectionMapsTheNearAndFarPlanesOntoMinusOneAndOne) {
    Camera& camera = MakeCamera("Camera", {0, 0, 0}, {0, 90, 0});
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 100.0f;
    // A copy of the product, so both clip planes have to be set before this line.
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const struct {
        float distance, ndcZ;
    } cases[] = {{0.5f, -1.0f}, {100.0f, 1.0f}};
    for (const auto& c : cases) {
        // The camera stands at the origin, so forward times the distance is already a world point.
        // Its yaw of 90 degrees makes the result depend on the view matrix as well as the
        // projection.
        const Vec4 clip = viewProjection * Vec4(camera.GetNode().Forward() * c.distance, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, c.ndcZ, 1e-4f) << c.distance;
    }
}

TEST_F(RenderCamera, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("Untagged");
    // An enabled camera is not enough: without the tag there is no main camera, and the answer is
    // null.
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    first.taggedMain = second.taggedMain = true;
    // Both cameras qualify here, and the one made earlier wins.
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    // An inactive node takes its camera out of the choice, just as disabling the component does.
    // The second camera stays tagged and enabled, yet once the first is destroyed the answer is
    // null.
    second.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    DestroyImmediate(&first.GetNode());
    EXPECT_EQ(Camera::Main(), nullptr);
}
