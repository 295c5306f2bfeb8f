// PictureStudio with the OpenGL ES backend: a shot shows its stage alone on a transparent ground,
// and a picture first needed halfway through a frame, by a mesh's texture or a UI image, leaves
// that frame exactly as a frame that found it made.
#include "OffscreenScene.h"
#include "engine/render/PictureStudio.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A red box seen from the front, framed to the picture.
PictureStudio::Shot RedBox(int size) {
    return {size, size, [](Node& stage) {
                Node& box = stage.CreateChild("Box");
                box.SetEulerAngles({20.0f, 30.0f, 0.0f});
                box.AddComponent<MeshRenderer>(MeshBuilder::Box(Vec3(1.0f)),
                                               std::make_shared<Material>("red", Color(1.0f, 0.0f, 0.0f), MaterialKind::Unlit));
                Camera& camera = stage.CreateChild("Camera").AddComponent<Camera>();
                PictureStudio::Frame(camera, PictureStudio::MeshPoints(box), 1.0f, 0.1f);
            }};
}

bool IsRed(const std::uint8_t* p) { return p[0] > 200 && p[1] < 40 && p[2] < 40 && p[3] == 255; }

}  // namespace

class StudioPicture : public OffscreenScene {};

TEST_F(StudioPicture, AShotShowsItsStageAloneOnATransparentGround) {
    BuildGlobe("");  // a scene of the frames' own, which the picture must not show
    const PixelImage picture = PictureStudio::Render(RedBox(64));
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    EXPECT_TRUE(IsRed(picture.Pixel(32, 32)));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}})
        EXPECT_EQ(picture.Pixel(x, y)[3], 0) << x << "," << y;
    int red = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) red += IsRed(picture.Pixel(x, y)) ? 1 : 0;
    EXPECT_GT(red, 64 * 64 / 4) << "framed to fill the picture";
}

TEST_F(StudioPicture, APictureMadeHalfwayThroughAFrameLeavesThatFrameAsItWouldHaveBeen) {
    PictureStudio::Register("on-a-mesh", RedBox(32));
    PictureStudio::Register("on-a-card", RedBox(32));
    BuildGlobe("");
    Node& poster = NewNode("Poster");
    poster.SetPosition({-0.6f, 0.0f, -1.5f});
    poster.AddComponent<MeshRenderer>(MeshBuilder::Quad({0.5f, 0.5f}),
                                      std::make_shared<Material>("poster", Color::White(), MaterialKind::Unlit, "on-a-mesh"));
    Node& canvas = NewNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& card = canvas.CreateChild("Card");
    card.EnsureRect().sizeDelta = Vec2(300.0f);
    card.AddComponent<Image>().sprite = "on-a-card";

    EXPECT_EQ(TextureLibrary::Current().Version("on-a-card"), 0u) << "not made before a drawer needs it";
    const PixelImage first = DrawFrame();
    EXPECT_NE(TextureLibrary::Current().Version("on-a-card"), 0u);
    EXPECT_NE(TextureLibrary::Current().Version("on-a-mesh"), 0u);
    const PixelImage second = DrawFrame();
    EXPECT_EQ(first.pixels, second.pixels);
    EXPECT_TRUE(IsRed(first.Pixel(kWidth / 2, kHeight / 2))) << "the card shows the picture";
}

}  // namespace engine
