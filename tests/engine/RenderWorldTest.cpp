// RenderWorld: which renderers reach the backend, per camera and layer, and in what order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RenderCounts. Without it a failed comparison would not show the counts by name.
void PrintTo(const RenderCounts& c, std::ostream* out) {
    *out << "{cameras " << c.cameras << ", meshes " << c.meshes << ", sprites " << c.sprites << ", trails " << c.trails
         << ", particle systems " << c.particleSystems << "}";
}
}  // namespace engine

namespace {

// Writes down each call, naming meshes by their material, to check the order of a frame.
class RecordingBackend : public RenderBackend {
public:
    std::vector<std::string> calls;
    std::vector<std::vector<float>> lightIntensities;  // per camera drawn, the lights it was given

    void BeginFrame(Vec2) override { calls.push_back("frame"); }
    // A camera is known by the whole part of its x position, so tests that use this backend place
    // their cameras at different whole x values.
    void BeginCamera(const CameraPass& pass, std::span<const LightData> lights) override {
        calls.push_back("camera " + std::to_string(static_cast<int>(pass.position.x)) + " lights " +
                        std::to_string(lights.size()));
        // Adds an entry even when the camera gets no lights, so the index here always matches the
        // order in which cameras were drawn.
        auto& intensities = lightIntensities.emplace_back();
        for (const LightData& light : lights) intensities.push_back(light.intensity);
    }
    void BeginBackdrop() override { calls.push_back("backdrop"); }
    void EndBackdrop() override { calls.push_back("backdrop end"); }
    void DrawMesh(const Mesh&, const Material& material, const Mat4&) override { calls.push_back(material.name); }
    void DrawSprite(const SpriteRenderer&, const Mat4&) override { calls.push_back("sprite"); }
    void DrawTrail(const TrailRenderer&) override { calls.push_back("trail"); }
    void DrawParticles(const ParticleSystem&) override { calls.push_back("particles"); }
    void EndFrame() override { calls.push_back("end"); }
};

class RenderWorldTest : public ::testing::Test {
protected:
    // Keeps a plain pointer before ownership moves to the world, so tests can read the counts.
    // Tests that install a RecordingBackend replace this one and must not read `backend`
    // afterwards.
    void SetUp() override {
        auto made = std::make_unique<NullRenderBackend>();
        backend = made.get();
        world.SetBackend(std::move(made));
    }
    Node& MakeNode(const char* name, Vec3 position = kZero) {
        Node& node = app.Scenes().ActiveScene().CreateNode(name);
        node.SetPosition(position);
        return node;
    }
    // The box is shared, but each call makes a new material named after the node. A test can
    // therefore change one mesh's material without touching the others, and RecordingBackend can
    // tell the meshes apart.
    MeshRenderer& MakeMesh(const char* name, Vec3 position = kZero, MaterialKind kind = MaterialKind::Lit) {
        return MakeNode(name, position).AddComponent<MeshRenderer>(mesh, std::make_shared<Material>(name, Color::White(), kind));
    }
    // Cameras stand at z = -10 looking along +z, so a mesh at z = 30 is 40 away and one at z = 0
    // is 10 away.
    Camera& MakeCamera(float x, float depth = 0.0f) {
        Camera& camera = MakeNode("Camera", {x, 0, -10}).AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    }

    Application app;
    // Members are initialised in the order they are declared, so this must stay below `app`: the
    // world asked for here is the one in use once the Application exists.
    RenderWorld& world = RenderWorld::Current();
    NullRenderBackend* backend = nullptr;
    std::shared_ptr<Mesh> mesh = MeshBuilder::Box({1, 1, 1});
};

}  // namespace

TEST_F(RenderWorldTest, OnlyEnabledRenderersOnActiveNodesAreDrawn) {
    MakeCamera(0);
    MakeMesh("shown");
    MakeMesh("disabled").SetEnabled(false);
    MakeMesh("inactive").GetNode().SetActive(false);
    Node& parent = MakeNode("parent");
    parent.CreateChild("child").AddComponent<MeshRenderer>(mesh, std::make_shared<Material>("child"));
    parent.SetActive(false);
    MeshRenderer& destroyed = MakeMesh("destroyed");
    // Destroys the node at once, so it is already gone when the step below draws. The `destroyed`
    // reference is dead from here on.
    DestroyImmediate(&destroyed.GetNode());
    MakeNode("sprite").AddComponent<SpriteRenderer>();
    MakeNode("sprite off").AddComponent<SpriteRenderer>().SetEnabled(false);
    MakeNode("trail").AddComponent<TrailRenderer>();
    MakeNode("effect").AddComponent<ParticleSystem>().burstCount = 3;

    app.Step(0.1f);
    // One camera, then one of each kind: the mesh "shown", the first sprite, the trail and the
    // effect. The disabled, inactive and destroyed ones and the child of an inactive parent add
    // nothing.
    EXPECT_EQ(backend->LastFrame(), (RenderCounts{1, 1, 1, 1, 1}));
    // The list itself holds just the four that can be drawn, so the others are left out of it
    // rather than skipped while drawing.
    EXPECT_EQ(world.Renderers().size(), 4u);

    // Activating the parent is enough to bring back the child's renderer: meshes go from 1 to 2
    // with no call on the child.
    parent.SetActive(true);
    app.Step(0.1f);
    EXPECT_EQ(backend->LastFrame().meshes, 2);
    EXPECT_EQ(backend->FrameCount(), 2);
}

TEST_F(RenderWorldTest, WithoutACameraAFrameIsBegunButNothingDrawn) {
    MakeMesh("box");
    app.Step(0.1f);
    // The frame still reaches the backend, as a frame with every count at zero.
    EXPECT_EQ(backend->FrameCount(), 1);
    EXPECT_EQ(backend->LastFrame(), RenderCounts{});
}

TEST_F(RenderWorldTest, AWorldThatDrawsOnlyWhenAskedSkipsItsFramesButStillAdvancesItsTrails) {
    MakeCamera(0);
    MakeMesh("box");
    TrailRenderer& trail = MakeNode("trail").AddComponent<TrailRenderer>();
    world.SetDrawsEveryFrame(false);
    // Moves the trail a whole unit before each step, so each of the three steps has a new point to
    // record.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        trail.GetNode().SetPosition({x, 0, 0});
        app.Step(0.1f);
    }
    EXPECT_EQ(backend->FrameCount(), 0);
    EXPECT_EQ(trail.Points().size(), 3u);

    // Draws one frame without a step. It holds the camera, the box and the trail that was recorded
    // while nothing was drawn.
    world.Draw();
    EXPECT_EQ(backend->FrameCount(), 1);
    EXPECT_EQ(backend->LastFrame(), (RenderCounts{1, 1, 0, 1, 0}));
}

TEST_F(RenderWorldTest, ATrailAdvancesOnlyWhileEnabledAndAgainOnceReEnabled) {
    // Meshes are made on both sides of the trail, so that it is neither the first nor the last
    // renderer when it is turned off and on again.
    MakeMesh("before");
    TrailRenderer& trail = MakeNode("trail").AddComponent<TrailRenderer>();
    MakeMesh("after");
    const auto stepAt = [&](float x) {
        trail.GetNode().SetPosition({x, 0, 0});
        app.Step(0.1f);
    };
    stepAt(1.0f);
    trail.SetEnabled(false);
    stepAt(2.0f);
    trail.SetEnabled(true);
    stepAt(3.0f);
    std::vector<float> recorded;
    for (const auto& point : trail.Points()) recorded.push_back(point.position.x);
    // The stop at x = 2 leaves no point, while the point from x = 1 outlives the time spent
    // disabled.
    EXPECT_EQ(recorded, (std::vector<float>{1.0f, 3.0f}));
}

TEST_F(RenderWorldTest, EachCameraDrawsTheLayersInItsCullingMask) {
    MakeCamera(0);
    Camera& worldOnly = MakeCamera(1);
    // All bits except bit 5, so this camera sees every layer but the hangar's.
    worldOnly.cullingMask = ~(1u << 5);
    MakeMesh("world");
    MakeMesh("hangar").layer = 5;
    MakeMesh("beyond the last layer").layer = 40;  // counts as layer 31
    app.Step(0.1f);
    EXPECT_EQ(backend->LastFrame().cameras, 2);
    // The first camera draws all three meshes. The second leaves out layer 5 and draws two, as bit
    // 31, where layer 40 ends up, is set in its mask.
    EXPECT_EQ(backend->LastFrame().meshes, 2 + 3);
}

TEST_F(RenderWorldTest, CamerasDrawByDepthOpaqueFirstThenBlendedFarthestFirst) {
    auto made = std::make_unique<RecordingBackend>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays good while the world keeps the backend.
    RecordingBackend& recording = *made;
    world.SetBackend(std::move(made));
    // The camera with the higher depth is made first, so drawing in order of creation would fail:
    // depth -1 has to come before depth 1.
    MakeCamera(2, 1.0f);
    MakeCamera(1, -1.0f);
    MakeNode("Sun").AddComponent<Light>();
    MakeMesh("near glass", {0, 0, 0}, MaterialKind::Transparent);
    MakeMesh("far glass", {0, 0, 30}, MaterialKind::Transparent);
    // Farther away than both panes of glass yet drawn before them: being opaque counts before
    // distance.
    MakeMesh("ground", {0, 0, 50});
    // A render queue of 1000 brings the sky ahead of the ground, although both are opaque. The
    // change stays with this mesh because its material is its own.
    MakeMesh("sky", {0, 0, 60}).GetSharedMaterial()->renderQueue = 1000;

    app.Step(0.1f);
    const std::vector<std::string> perCamera = {"sky", "ground", "far glass", "near glass"};
    std::vector<std::string> expected = {"frame", "camera 1 lights 1"};
    expected.insert(expected.end(), perCamera.begin(), perCamera.end());
    expected.push_back("camera 2 lights 1");
    expected.insert(expected.end(), perCamera.begin(), perCamera.end());
    expected.push_back("end");
    EXPECT_EQ(recording.calls, expected);
}

// The globe and its looks: first, in their own order, the blended look before the opaque pin.
TEST_F(RenderWorldTest, ABackdropDrawsFirstInItsUsualOrderBetweenItsMarks) {
    auto made = std::make_unique<RecordingBackend>();
    RecordingBackend& recording = *made;
    world.SetBackend(std::move(made));
    MakeCamera(1);
    MakeMesh("pin", {0, 0, 1});
    // The two looks are 15 and 16 from the camera, so the far one is blended first. Both still
    // come before the opaque pin, since the whole backdrop is finished before the other meshes
    // start.
    MakeMesh("near look", {0, 0, 5}, MaterialKind::Transparent).backdrop = true;
    MakeMesh("far look", {0, 0, 6}, MaterialKind::Transparent).backdrop = true;
    MakeMesh("glass", {0, 0, 2}, MaterialKind::Transparent);
    MakeMesh("earth", {0, 0, 5}).backdrop = true;

    app.Step(0.1f);
    const std::vector<std::string> expected = {"frame", "camera 1 lights 0", "backdrop", "earth", "far look",
                                               "near look", "backdrop end", "pin", "glass", "end"};
    EXPECT_EQ(recording.calls, expected);
}

// The globe's sun and the hangar's lamp, each for its own camera; an unmasked light for both.
TEST_F(RenderWorldTest, EachCameraIsGivenTheLightsThatShineOnItsLayers) {
    auto made = std::make_unique<RecordingBackend>();
    RecordingBackend& recording = *made;
    world.SetBackend(std::move(made));
    // The two masks have no bit in common: this camera sees everything but layer 5, the next one
    // only layer 5.
    MakeCamera(1, 0.0f).cullingMask = ~(1u << 5);
    MakeCamera(2, 1.0f).cullingMask = 1u << 5;
    const struct {
        float intensity;
        std::uint32_t mask;
    } lights[] = {{1.0f, 1u}, {2.0f, 1u << 5}, {3.0f, Camera::kAllLayers}};
    for (const auto& l : lights) {
        Light& light = MakeNode("Light").AddComponent<Light>();
        light.intensity = l.intensity;
        light.cullingMask = l.mask;
    }
    app.Step(0.1f);
    // A light is handed over when its mask shares a bit with the camera's. Camera 1 gets lights 1
    // and 3, camera 2 gets lights 2 and 3, each list in the order the lights were made.
    EXPECT_EQ(recording.lightIntensities, (std::vector<std::vector<float>>{{1.0f, 3.0f}, {2.0f, 3.0f}}));
}

TEST_F(RenderWorldTest, AMeshWithBrokenIndicesIsSkippedAndLoggedOnce) {
    MakeCamera(0);
    MeshRenderer& renderer = MakeMesh("broken");
    auto broken = std::make_shared<Mesh>("Broken");
    broken->SetPositions({kZero, kUp, kRight});
    // Index 7 points past the three vertices, whose valid indices are 0 to 2.
    broken->SetIndices({0, 1, 7});
    renderer.mesh = broken;
    // The error is expected, so it is kept off stderr. The setting is shared by the whole process
    // and is turned back on after the frames have run.
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    // Covers more than one frame, so that a single matching line proves the message is not
    // repeated each time the mesh is skipped.
    app.Advance(0.3, 0.1f);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(backend->LastFrame().meshes, 0);
    const auto lines = Log::TakeRecent();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                  return line.find("MeshRenderer: [broken] mesh 'Broken'") != std::string::npos;
              }),
              1);
}
