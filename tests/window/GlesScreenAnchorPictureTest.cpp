// A city's name drawn over a globe offscreen: its white letters land where the camera sees the city,
// and none are drawn once the globe has turned the city to its far side.
#include "OffscreenScene.h"
#include "engine/render/ScreenAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWidthFitter.h"

namespace engine {

namespace {

struct WhitePixels {
    int nearCity = 0;
    int elsewhere = 0;
};

// Near-white pixels within `reach` of the point (bottom-left pixels) and beyond it.
WhitePixels CountWhite(const PixelImage& image, Vec2 city, Vec2 reach) {
    WhitePixels counts;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
            const Vec2 at(static_cast<float>(x), static_cast<float>(image.height - 1 - y));  // rows run top down
            const Vec2 off = glm::abs(at - city);
            (off.x <= reach.x && off.y <= reach.y ? counts.nearCity : counts.elsewhere) += 1;
        }
    }
    return counts;
}

}  // namespace

class GlesScreenAnchorPicture : public OffscreenScene {
protected:
    // A dark blue globe turned by `globe`, with a city on it up and right of the point facing the
    // camera, named in white over it.
    void Build() {
        Node& eye = NewNode("Camera");
        eye.SetPosition({0.0f, 0.0f, -3.0f});
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 45.0f;
        camera->taggedMain = true;
        globe.AddComponent<MeshRenderer>(MeshBuilder::Sphere(24, 48, 1.0f),
                                         std::make_shared<Material>("Globe", Color(0.1f, 0.2f, 0.5f), MaterialKind::Unlit));
        city.SetLocalPosition(Normalize(Vec3(0.3f, 0.25f, -1.0f)));

        Node& canvas = NewNode("Canvas");
        canvas.AddComponent<Canvas>();
        Node& label = canvas.CreateChild("Name");
        label.EnsureRect().sizeDelta = {0.0f, 160.0f};
        Text& name = label.AddComponent<Text>();
        name.SetText("LONDON");
        name.fontSize = 120.0f;  // 30 pixels on this quarter-size screen
        name.wrap = false;
        name.alignment = TextAnchor::MiddleCenter;
        label.AddComponent<Outline>();
        label.AddComponent<TextWidthFitter>();
        label.AddComponent<CanvasGroup>();
        ScreenAnchor& anchor = label.AddComponent<ScreenAnchor>();
        anchor.target = city;
        anchor.horizon = Vec3(0.0f);
    }

    Node& globe = NewNode("Globe");
    Node& city = globe.CreateChild("City");
    Camera* camera = nullptr;
};

TEST_F(GlesScreenAnchorPicture, TheNameIsDrawnAtItsCityAndNotAtAllOnTheFarSide) {
    Build();
    DrawFrame();
    const PixelImage front = DrawFrame();
    const Vec2 seen(camera->WorldToScreenPoint(city.Position()));
    ASSERT_GT(seen.x, kWidth * 0.55f) << "the city should lie right of the middle";
    ASSERT_GT(seen.y, kHeight * 0.55f) << "and above it";
    const WhitePixels shown = CountWhite(front, seen, {70.0f, 20.0f});
    EXPECT_GT(shown.nearCity, 100) << "the name's letters round the city";
    EXPECT_EQ(shown.elsewhere, 0) << "nothing white away from the city";

    globe.SetRotation(AngleAxis(180.0f, kUp));
    DrawFrame();
    const PixelImage back = DrawFrame();
    const WhitePixels hidden = CountWhite(back, seen, {70.0f, 20.0f});
    EXPECT_EQ(hidden.nearCity + hidden.elsewhere, 0) << "the name shows through the globe";
}

}  // namespace engine
