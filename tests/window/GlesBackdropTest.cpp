// A kept backdrop: the frames that copy it in show the very pixels drawing it would, boxes behind
// the globe still hidden, and every change to what it shows draws it again.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OffscreenScene.h"
#include "engine/render/EarthTexture.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

// Builds a small scene of a lit globe, a see-through tint over it and two boxes, and compares
// frames that reuse a kept backdrop with frames drawn whole. The globe's two renderers are marked
// as backdrop through the shared list of looks; the boxes are not. The backend's count of backdrop
// draws tells which path a frame took, and it describes the last frame only, so tests read it
// before drawing another. Pictures are compared byte for byte.
class GlesBackdrop : public OffscreenScene {
protected:
    void SetUp() override {
        OffscreenScene::SetUp();
        // Registered under the name that the Earth material below refers to.
        TextureLibrary::Current().Register(EarthTexture::kName, EarthTexture::Generate(256, 128));
        camera = &NewNode("Camera");
        camera->SetPosition({0.0f, 0.0f, -3.0f});
        camera->AddComponent<Camera>().fieldOfView = 45.0f;
        sun = &NewNode("Sun");
        sun->SetRotation(Euler(30.0f, 20.0f, 0.0f));
        sun->AddComponent<Light>();
        globe = &NewNode("Globe");
        Node& earth = globe->CreateChild("Earth");
        // The order in this list matters: Earth is entry 0 and Tint entry 1, and the change cases
        // below pick the tint by its index.
        looks.push_back(&earth.AddComponent<MeshRenderer>(
            MeshBuilder::Sphere(24, 48, 1.0f), std::make_shared<Material>("Earth", Color::White(), MaterialKind::Lit, EarthTexture::kName)));
        Node& tint = globe->CreateChild("Tint");
        // Slightly larger than the Earth sphere, so the two surfaces do not coincide and compete
        // for the same depth.
        tint.SetLocalScale(Vec3(1.02f));
        looks.push_back(&tint.AddComponent<MeshRenderer>(
            MeshBuilder::Sphere(24, 48, 1.0f), std::make_shared<Material>("Tint", Color(1.0f, 0.5f, 0.0f, 0.4f), MaterialKind::Transparent)));
        // One box half over the globe's edge, one wholly behind it: only the depth kept hides it.
        AddBox({0.9f, 0.4f, -0.9f});
        // On the camera's line of sight: the camera is at z = -3, the globe reaches from -1 to 1,
        // and this box lies beyond it at 1.5.
        AddBox({0.0f, 0.0f, 1.5f});
        // Comes after both looks are in the list, since it marks only those it finds there.
        SetBackdrop(true);
    }

    void AddBox(Vec3 position) {
        Node& box = NewNode("Box");
        box.SetPosition(position);
        box.AddComponent<MeshRenderer>(MeshBuilder::Box(Vec3(0.3f)), std::make_shared<Material>("Red", Color(1.0f, 0.0f, 0.0f), MaterialKind::Unlit));
    }

    void SetBackdrop(bool value) {
        for (MeshRenderer* look : looks) look->backdrop = value;
    }

    // The frame as drawn without keeping anything.
    PixelImage DrawnWhole() {
        // The flags are off for this one frame and then set again, so the caller's next frame may
        // keep a backdrop once more.
        SetBackdrop(false);
        const PixelImage image = DrawFrame();
        SetBackdrop(true);
        return image;
    }

    Node* camera = nullptr;
    Node* sun = nullptr;
    Node* globe = nullptr;
    std::vector<MeshRenderer*> looks;
};

}  // namespace

// Nothing in the scene changes between the three frames, so a difference in pixels can come only
// from the way they were drawn. The expected 2 stands for the Earth and the Tint.
TEST_F(GlesBackdrop, ACopiedBackdropShowsTheSamePixelsAsDrawingItAndKeepsItsDepth) {
    const PixelImage whole = DrawnWhole();
    DrawFrame();
    EXPECT_EQ(backend->BackdropDrawsLastFrame(), 2) << "the first frame draws the backdrop it keeps";
    const PixelImage copied = DrawFrame();
    EXPECT_EQ(backend->BackdropDrawsLastFrame(), 0) << "nothing moved: the kept picture is copied in";
    // Covers the boxes too: with the depth lost, the hidden one would show through the globe.
    EXPECT_EQ(copied.pixels, whole.pixels);
}

struct BackdropChange {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(Node& camera, Node& sun, Node& globe, std::vector<MeshRenderer*>& looks)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BackdropChange& change, std::ostream* out) { *out << change.name; }

class GlesBackdropChange : public GlesBackdrop, public ::testing::WithParamInterface<BackdropChange> {};

TEST_P(GlesBackdropChange, DrawsTheBackdropAgainAsItWouldBeDrawnWhole) {
    // The first frame fills the kept backdrop and the second copies it. The assertion on 0 below
    // makes sure of that, so a later count above 0 is due to the change.
    DrawFrame();
    const PixelImage before = DrawFrame();
    ASSERT_EQ(backend->BackdropDrawsLastFrame(), 0);
    GetParam().apply(*camera, *sun, *globe, looks);
    const PixelImage after = DrawFrame();
    // Read before DrawnWhole below, which draws a frame of its own and replaces the count.
    EXPECT_GT(backend->BackdropDrawsLastFrame(), 0);
    EXPECT_NE(after.pixels, before.pixels) << "the change shows";
    EXPECT_EQ(after.pixels, DrawnWhole().pixels);
}

// Each case alters one input, so a failing name points to the input whose change went unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GlesBackdropChange,
    ::testing::Values(
        BackdropChange{"CameraMoves", [](Node& camera, Node&, Node&, auto&) { camera.SetPosition({0.3f, 0.1f, -2.8f}); }},
        BackdropChange{"GlobeTurns", [](Node&, Node&, Node& globe, auto&) { globe.SetRotation(Euler(0.0f, 25.0f, 0.0f)); }},
        BackdropChange{"SunTurns", [](Node&, Node& sun, Node&, auto&) { sun.SetRotation(Euler(-20.0f, -40.0f, 0.0f)); }},
        BackdropChange{"LookFades", [](Node&, Node&, Node&, auto& looks) { looks[1]->SetAlpha(0.8f); }},
        BackdropChange{"LookFadesOut", [](Node&, Node&, Node&, auto& looks) { looks[1]->SetAlpha(0.0f); }},
        BackdropChange{"ScreenShrinks", [](Node&, Node&, Node&, auto&) { RenderWorld::Current().SetScreenSize({200.0f, 400.0f}); }},
        BackdropChange{"TextureMadeAgain",
                       [](Node&, Node&, Node&, auto&) {
                           PixelImage image = EarthTexture::Generate(256, 128);
                           // Every fourth byte is a pixel's red. The name and the size stay as
                           // they were, so only the new registration tells that the picture is
                           // different.
                           for (std::size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
                           TextureLibrary::Current().Register(EarthTexture::kName, std::move(image));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace engine
