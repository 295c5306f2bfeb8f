// How lit meshes shade: a white box turned so that one face looks up towards the camera and the
// next one down, under one key light and the ambient. Every face must read apart from its
// neighbour, also where the key light does not reach.
#include "OffscreenScene.h"

namespace engine {

namespace {

class GlesShading : public OffscreenScene {
protected:
    void BuildBox(Vec3 lightForward) {
        Node& camera = NewNode("Camera");
        camera.SetPosition({0.0f, 0.0f, -4.0f});
        view = &camera.AddComponent<Camera>();
        view->fieldOfView = 40.0f;
        Node& key = NewNode("Key");
        key.SetRotation(LookRotation(Normalize(lightForward), kUp));
        key.AddComponent<Light>();
        Node& box = NewNode("Box");
        box.SetRotation(Euler(45.0f, 0.0f, 0.0f));
        box.AddComponent<MeshRenderer>(MeshBuilder::Box(Vec3(1.0f)), std::make_shared<Material>("white"));
        upper = box.TransformPoint({0.0f, 0.0f, -0.5f});
        lower = box.TransformPoint({0.0f, -0.5f, 0.0f});
    }
    // The grey level of the picture where `world` is seen.
    int Brightness(const PixelImage& image, Vec3 world) const {
        const Vec3 screen = view->WorldToScreenPoint(world);
        const std::uint8_t* p = image.Pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
        return (p[0] + p[1] + p[2]) / 3;
    }

    Camera* view = nullptr;
    Vec3 upper{0.0f}, lower{0.0f};  // the middles of the face looking up and of the one looking down
};

}  // namespace

TEST_F(GlesShading, TwoFacesTheKeyLightMissesStillReadApartAndNeitherIsBlack) {
    BuildBox({0.0f, 0.0f, -1.0f});  // from behind the box, towards the camera
    const PixelImage image = DrawFrame();
    const int up = Brightness(image, upper), down = Brightness(image, lower);
    EXPECT_GT(up, down + 12) << "the face turned up takes more of the sky";
    EXPECT_GT(down, 30) << "the face turned down is not lost in shadow";
    EXPECT_LT(up, 160) << "no key light on it";
}

TEST_F(GlesShading, AFaceTurnedToTheKeyLightShowsItsFullColourAndItsNeighbourReadsDarker) {
    BuildBox({0.0f, -1.0f, 1.0f});  // straight onto the face looking up
    const PixelImage image = DrawFrame();
    const int lit = Brightness(image, upper), beside = Brightness(image, lower);
    EXPECT_GE(lit, 240);
    EXPECT_LT(beside, lit - 60);
}

// A globe's look faded out to nothing: drawing it would shade the whole globe again for no pixel.
TEST_F(GlesShading, ABlendedSurfaceFadedToNothingIsNotDrawnAndChangesNoPixel) {
    BuildGlobe("");
    const PixelImage bare = DrawFrame();
    const int bareCalls = backend->DrawCallsLastFrame();
    auto look = std::make_shared<Material>("look", Color(1.0f, 0.2f, 0.2f, 0.0f), MaterialKind::Transparent);
    Node& layer = NewNode("Look");
    layer.SetLocalScale(Vec3(1.02f));
    layer.AddComponent<MeshRenderer>(MeshBuilder::Sphere(32, 64, 1.0f), look);
    EXPECT_EQ(DrawFrame().pixels, bare.pixels);
    EXPECT_EQ(backend->DrawCallsLastFrame(), bareCalls);
    look->color.a = 0.5f;
    EXPECT_NE(DrawFrame().pixels, bare.pixels) << "a faded-in look shows";
    EXPECT_EQ(backend->DrawCallsLastFrame(), bareCalls + 1);
}

}  // namespace engine
