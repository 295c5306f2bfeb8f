// Pictures drawn offscreen: the textured globe (also after a new backend, as after a lost context),
// row order of captures, and draw-call batching.
#include <filesystem>
#include <optional>

#include "OffscreenScene.h"
#include "engine/render/EarthTexture.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Draws a globe or a canvas offscreen and checks the outcome by colour counts, single pixels,
// exact equality or the number of draw calls. Classify sorts a globe's pixels into sea and land by
// comparing channels, which tolerates shading better than fixed colours would. The tests build
// their scene first, draw a frame, and only then ask the backend for a capture or a count, as both
// refer to what was drawn last.
struct PixelCounts {
    int lit = 0;  // anything brighter than the black background
    int ocean = 0;
    int land = 0;  // green or brown
};

PixelCounts Classify(const PixelImage& image) {
    PixelCounts counts;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            const int r = p[0], g = p[1], b = p[2];
            if (r + g + b < 30) continue;
            ++counts.lit;
            // A pixel such as (20, 60, 120) is ocean. It cannot be land as well, because ocean
            // needs blue at least equal to green and land needs green more than 10 above blue.
            if (b > r + 20 && b >= g) ++counts.ocean;
            // The first half takes greens such as (60, 110, 50), the second browns such as (130,
            // 100, 60). Greys and whites pass neither and count only as lit.
            if ((g > r && g > b + 10) || (r > b + 20 && g > b + 10)) ++counts.land;
        }
    }
    return counts;
}

// The margins leave room for rounding and blending.
bool IsRed(const std::uint8_t* p) { return p[0] > 200 && p[1] < 50 && p[2] < 50; }
}  // namespace

class GlesPicture : public OffscreenScene {};
class GlesGlobePicture : public OffscreenScene, public ::testing::WithParamInterface<bool> {};

TEST_P(GlesGlobePicture, ShowsBlueOceansAndGreenOrBrownLand) {
    // Only the case named Generated registers pixels here; the other leaves the name as it finds
    // it.
    if (GetParam()) TextureLibrary::Current().Register(EarthTexture::kName, EarthTexture::Generate(512, 256));
    BuildGlobe(EarthTexture::kName);
    const PixelCounts counts = Classify(DrawFrame());
    const int total = kWidth * kHeight;
    EXPECT_GT(counts.lit, total / 5) << "the globe should fill a good part of the picture";
    // Sea and land are measured against the lit pixels, not the whole picture, so the globe's size
    // does not sway them.
    EXPECT_GT(counts.ocean, counts.lit / 10);
    EXPECT_GT(counts.land, counts.lit / 20);
}

INSTANTIATE_TEST_SUITE_P(EarthImages, GlesGlobePicture, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Generated" : "FromFile"; });

TEST_F(GlesPicture, ANewBackendMakesTheReleasedEarthAgainAndDrawsTheSameGlobe) {
    int made = 0;
    // Registers a function that makes the image instead of the image itself, so the library can
    // ask for it again; the counter shows how often it does.
    TextureLibrary::Current().Register(EarthTexture::kName, [&made] {
        ++made;
        return EarthTexture::Generate(512, 256);
    });
    BuildGlobe(EarthTexture::kName);
    const PixelImage first = DrawFrame();
    DrawFrame();
    EXPECT_EQ(made, 1) << "made again while its texture lives";

    std::unique_ptr<GlesRenderBackend> fresh = GlesRenderBackend::Create();
    ASSERT_NE(fresh, nullptr);
    // The raw pointer is taken before the move, which leaves fresh empty. Without this line the
    // fixture would go on using the backend that has been replaced.
    backend = fresh.get();
    RenderWorld::Current().SetBackend(std::move(fresh));
    const PixelImage again = DrawFrame();
    // The new backend has no texture yet, so it needs the pixels once more. A count still at 1
    // would mean they had been kept in memory.
    EXPECT_EQ(made, 2) << "the first upload should have released the pixels";
    EXPECT_EQ(again.pixels, first.pixels);
}

TEST_F(GlesPicture, CapturesKeepTheTopRowFirst) {
    Node& canvas = NewNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& corner = canvas.CreateChild("TopLeft");
    RectData& rect = corner.EnsureRect();
    // Canvas y grows upward, so (0, 1) is the top left. With the pivot there too, the square hangs
    // inward from the corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f, 1.0f);
    rect.sizeDelta = Vec2(200.0f);
    corner.AddComponent<Image>().color = Color(1.0f, 0.0f, 0.0f);

    const PixelImage drawn = DrawFrame();
    EXPECT_TRUE(IsRed(drawn.Pixel(5, 5)));
    // The pair of checks catches a flipped capture: the red would then be at the bottom and both
    // would fail.
    EXPECT_FALSE(IsRed(drawn.Pixel(5, kHeight - 5)));

    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "gles-capture.png";
    std::string error;
    ASSERT_TRUE(backend->SaveScreenshot(file, error)) << error;
    // Reading the file back tests the row order of the saved picture separately from that of the
    // capture in memory.
    const std::optional<PixelImage> saved = ImageFile::Load(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, kWidth);
    EXPECT_EQ(saved->height, kHeight);
    EXPECT_TRUE(IsRed(saved->Pixel(5, 5)));
}

TEST_F(GlesPicture, FortyCardsOverTheGlobeTakeAFewDrawCalls) {
    BuildGlobe(EarthTexture::kName);
    Node& canvas = NewNode("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        Node& card = canvas.CreateChild("Card");
        RectData& rect = card.EnsureRect();
        // Lays the cards out in 4 columns and 10 rows with gaps of 10. The whole-number division
        // gives the row: card 13 is in column 1, row 3, at (-125, -260).
        rect.anchoredPosition = Vec2(static_cast<float>(i % 4) * 250.0f - 375.0f, static_cast<float>(i / 4) * 180.0f - 800.0f);
        rect.sizeDelta = Vec2(240.0f, 170.0f);
        card.AddComponent<Image>().sprite = "rounded";
        // Sprite, text and fill alternate from card to card, 120 elements in all, so they stay in
        // one batch only if none of them forces a change of state.
        card.CreateChild("Title").AddComponent<Text>().SetText("City " + std::to_string(i));
        Image& fill = card.CreateChild("Fill").AddComponent<Image>();
        fill.type = ImageType::Filled;
        ProgressBar& bar = card.AddComponent<ProgressBar>();
        bar.fill = fill;
        bar.value = 0.3f;
    }
    DrawFrame();
    EXPECT_LE(backend->DrawCallsLastFrame(), 3);  // the globe, then every card in one batch
}

}  // namespace engine
