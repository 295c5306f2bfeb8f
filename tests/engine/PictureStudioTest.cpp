// PictureStudio without a GL context: a stage never wakes the components it holds and leaves
// nothing behind, a backend that makes no pictures gives an empty one, and framing fits the points
// of a model into the picture from edge to edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureStudio.h"

namespace engine {

namespace {

// Checks the two halves of taking a picture of a model: building a stage apart from the game, and
// placing a camera so that the model fills the picture. The first test counts lifecycle calls in a
// struct of its own, which can still be read once the stage and its components are gone. The
// second projects the mesh points through the camera's matrices and measures how near they come to
// the margin.
struct Wakes {
    int awake = 0;
    int enabled = 0;
    int started = 0;
};

class Counting : public Component {
public:
    // Not owned. It has to be set before a hook runs, because the hooks use it without a null
    // check.
    Wakes* wakes = nullptr;
    void Awake() override { ++wakes->awake; }
    void OnEnable() override { ++wakes->enabled; }
    void Start() override { ++wakes->started; }
};

}  // namespace

TEST(PictureStudio, AStageWakesNothingItHoldsAndAShotWithoutAPictureBackendIsEmpty) {
    Application app;
    Wakes wakes;
    int built = 0;
    const PictureStudio::Shot shot{64, 64, [&](Node& stage) {
                                       ++built;
                                       stage.CreateChild("Model").AddComponent<Counting>().wakes = &wakes;
                                       stage.CreateChild("Camera").AddComponent<Camera>();
                                   }};
    const std::size_t before = app.LiveComponentCount();
    EXPECT_TRUE(PictureStudio::Render(shot).Empty()) << "the null backend draws no pictures";
    // A whole frame gives anything left behind in the game the chance to wake and start before the
    // counters are read.
    app.Step(1.0f / 60.0f);
    // Shows that the builder ran, since the zero counts below would also hold for a stage that was
    // never filled.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(wakes.awake + wakes.enabled + wakes.started, 0);
    EXPECT_EQ(app.LiveComponentCount(), before);
    EXPECT_TRUE(app.Scenes().ActiveScene().Roots().empty()) << "the stage is not part of any scene of the game";
}

TEST(PictureStudio, FramingFitsAModelsPointsFromEdgeToEdgeOfThePicture) {
    Application app;
    Node& model = app.Scenes().ActiveScene().CreateNode("Model");
    // Moved and turned away from the origin, so that points left in the mesh's own space would
    // miss the picture.
    model.SetPosition({3.0f, -1.0f, 7.0f});
    model.SetEulerAngles({10.0f, 40.0f, 0.0f});
    model.AddComponent<MeshRenderer>(MeshBuilder::Box({2.0f, 0.4f, 1.2f}), std::make_shared<Material>("Box"));
    const std::vector<Vec3> points = PictureStudio::MeshPoints(model);
    ASSERT_FALSE(points.empty());
    struct Case {
        float aspect;
        float margin;
    };
    for (const Case c : {Case{1.0f, 0.05f}, Case{0.5f, 0.1f}, Case{2.0f, 0.0f}}) {
        Node& eye = app.Scenes().ActiveScene().CreateNode("Camera");
        eye.SetRotation(LookRotation(Normalize(Vec3(-0.9f, -1.1f, -1.0f))));
        Camera& camera = eye.AddComponent<Camera>();
        PictureStudio::Frame(camera, points, c.aspect, c.margin);
        const CameraPass pass = camera.Pass(c.aspect);
        float reach = 0.0f;
        for (const Vec3& point : points) {
            const Vec4 clip = pass.projection * pass.view * Vec4(point, 1.0f);
            // With a perspective projection w is the depth ahead of the camera. It is checked
            // before the division, because a negative w would mirror a point behind the camera
            // into the picture.
            ASSERT_GT(clip.w, camera.nearClipPlane) << "in front of the camera";
            const Vec2 ndc = Vec2(clip) / clip.w;
            reach = std::max({reach, std::abs(ndc.x), std::abs(ndc.y)});
            // The picture is 2 wide in these coordinates, from -1 to 1, so a margin of 0.05 on
            // each side leaves 1 - 2 * 0.05 = 0.9.
            EXPECT_LE(std::abs(ndc.x), 1.0f - 2.0f * c.margin + 1e-3f);
            EXPECT_LE(std::abs(ndc.y), 1.0f - 2.0f * c.margin + 1e-3f);
            EXPECT_LT(clip.z / clip.w, 1.0f) << "inside the far plane";
        }
        // The limits above would also pass for a camera much too far away; this one requires the
        // outermost point to reach the margin.
        EXPECT_NEAR(reach, 1.0f - 2.0f * c.margin, 0.01f) << "touches the margin: aspect " << c.aspect;
        // Takes the camera away before the next case adds its own. The references eye and camera
        // must not be used after this.
        DestroyImmediate(&eye);
    }
}

}  // namespace engine
