// The sprite atlas stores only the rows its shelves reach: text drawn in the frame that adds rows,
// and the text it held before, look as they do in frames that add none.
#include <algorithm>
#include <cstddef>
#include <string>

#include "OffscreenScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kLabelRows = 120;  // the label's band at the top of the picture

bool SameRows(const PixelImage& a, const PixelImage& b, int rows) {
    const auto bytes = static_cast<std::ptrdiff_t>(rows) * a.width * PixelImage::kChannels;
    return std::equal(a.pixels.begin(), a.pixels.begin() + bytes, b.pixels.begin());
}

int InkBelow(const PixelImage& image, int top) {
    int ink = 0;
    for (int y = top; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ink += image.Pixel(x, y)[0] > 128;
    return ink;
}
}  // namespace

class GlesAtlasPicture : public OffscreenScene {
protected:
    Text& AddText(Node& canvas, const std::string& text, float size, Vec2 anchorMin, Vec2 anchorMax) {
        Node& node = canvas.CreateChild("Text");
        RectData& rect = node.EnsureRect();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.sizeDelta = Vec2(0.0f);
        Text& label = node.AddComponent<Text>();
        label.fontSize = size;
        label.SetText(text);
        return label;
    }
};

TEST_F(GlesAtlasPicture, TextDrawnWhileTheAtlasAddsRowsLooksAsInTheFramesAround) {
    Node& canvas = NewNode("Canvas");
    canvas.AddComponent<Canvas>();
    AddText(canvas, "Skyroutes 1234", 120.0f, Vec2(0.0f, 0.75f), Vec2(1.0f, 1.0f));
    const PixelImage before = DrawFrame();

    // Large glyphs of many letters: more shelves than the first rows hold, fewer than the side.
    Text& letters = AddText(canvas, "ABCDEFGHIJ KLMNOPQRST UVWXYZabcd efghijklmn", 300.0f, Vec2(0.0f, 0.0f),
                            Vec2(1.0f, 0.7f));
    const PixelImage growing = DrawFrame();
    const PixelImage settled = DrawFrame();
    EXPECT_TRUE(SameRows(growing, before, kLabelRows)) << "the label's glyphs stay where they were";
    EXPECT_EQ(growing.pixels, settled.pixels) << "glyphs placed in the added rows are drawn as they are later";
    EXPECT_GT(InkBelow(growing, kHeight * 3 / 10), kWidth * kHeight / 50) << "the letters should show";

    letters.GetNode().SetActive(false);
    EXPECT_TRUE(SameRows(DrawFrame(), before, kLabelRows));
}

}  // namespace engine
