// UiDrawList: the order items come in, the clip each carries in viewport pixels, and what sprite
// names turn into, without any atlas or GL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/FadeTexture.h"
#include "engine/render/FontFamily.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

class UiDrawListTest : public UiTestScene {
protected:
    void Build(Vec2 viewport = Screen::Size()) {
        list.Build(CanvasRegistry::Current().Sorted(), viewport, TextureLibrary::Current());
    }
    Image& Painted(Node& parent, const char* name, UiRect rect, std::uint32_t hex) {
        Image& image = Box(parent, name, rect).AddComponent<Image>();
        image.color = Color::Hex(hex);
        return image;
    }
    std::vector<Color> Colors() const {
        std::vector<Color> colors;
        for (const UiDrawItem& item : list.Items()) colors.push_back(item.color);
        return colors;
    }

    UiDrawList list{FontFamily::DejaVuSans()};
};

// Canvases by sort order whatever order they were made in; in a tree, a node before its children
// and children in sibling order; a child's text after its parent's image.
TEST_F(UiDrawListTest, ItemsComeLowestCanvasFirstAndInTreeOrder) {
    ASSERT_NE(FontFamily::DejaVuSans(), nullptr);
    Node& top = NewCanvas("Top", 5);
    Painted(top, "Cover", {{0.0f, 0.0f}, {50.0f, 50.0f}}, 0x000005);
    Image& panel = Painted(canvas, "Panel", {{0.0f, 0.0f}, {400.0f, 400.0f}}, 0x000001);
    Node& label = Box(panel.GetNode(), "Label", {{0.0f, 0.0f}, {400.0f, 100.0f}});
    Text& text = label.AddComponent<Text>();
    text.color = Color::Hex(0x000002);
    text.SetText("I");
    Painted(panel.GetNode(), "Badge", {{0.0f, 200.0f}, {50.0f, 250.0f}}, 0x000003);
    Build();
    const std::vector<Color> expected{Color::Hex(0x000001), Color::Hex(0x000002), Color::Hex(0x000003),
                                      Color::Hex(0x000005)};
    EXPECT_EQ(Colors(), expected);
    ASSERT_EQ(list.Items().size(), 4u);
    EXPECT_EQ(list.Items()[1].kind, UiDrawItem::Kind::Glyph);
    EXPECT_EQ(list.Items()[1].codePoint, U'I');
}

// Clips are in viewport pixels (here twice the canvas's units), nested masks intersect, and what
// lies outside every mask has none.
TEST_F(UiDrawListTest, MaskedItemsCarryTheirMasksIntersectionInViewportPixels) {
    Node& outer = Box(canvas, "Outer", {{10.0f, 20.0f}, {310.0f, 220.0f}});
    outer.AddComponent<RectMask>();
    Painted(outer, "InOuter", {{0.0f, 0.0f}, {50.0f, 50.0f}}, 0x000001);
    Node& inner = Box(outer, "Inner", {{100.0f, 100.0f}, {400.0f, 400.0f}});
    inner.AddComponent<RectMask>();
    Painted(inner, "InBoth", {{0.0f, 0.0f}, {50.0f, 50.0f}}, 0x000002);
    Painted(inner, "Outside", {{250.0f, 250.0f}, {300.0f, 300.0f}}, 0x000004);  // beyond the outer mask
    Painted(canvas, "Free", {{0.0f, 500.0f}, {50.0f, 550.0f}}, 0x000003);
    Build(Screen::Size() * 2.0f);
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].clip, (ScissorRect{20, 40, 600, 400}));
    EXPECT_EQ(list.Items()[1].clip, (ScissorRect{220, 240, 400, 200}));
    EXPECT_FALSE(list.Items()[2].clip);
    EXPECT_EQ(list.Items()[2].color, Color::Hex(0x000003));
    const std::span<const UiCorner> free = list.CornersOf(list.Items()[2]);
    ASSERT_EQ(free.size(), 4u);
    EXPECT_EQ(free[0].pixel, Vec2(0.0f, 1000.0f));
    EXPECT_EQ(free[2].pixel, Vec2(100.0f, 1100.0f));
}

// A mask whose edges fall inside pixels clips to the pixels whose centres it holds, those a rect
// drawn over it covers, so nothing it hides peeps out beside such a rect.
TEST_F(UiDrawListTest, AClipHoldsThePixelsWhoseCentresLieInsideItsMask) {
    Node& mask = Box(canvas, "Mask", {{10.6f, 20.4f}, {30.4f, 40.6f}});
    mask.AddComponent<RectMask>();
    Painted(mask, "Row", {{0.0f, 0.0f}, {100.0f, 100.0f}}, 0x000001);
    Build();
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].clip, (ScissorRect{11, 20, 19, 21}));
}

// A rounded rect is nine cells of the disc; a circle one quad of it; a known picture keeps its
// name and its border is left off; a name no picture has draws plain, border and all.
TEST_F(UiDrawListTest, SpriteNamesTurnIntoTheShapesTheyStandFor) {
    TextureLibrary::Current().Register("badge", PixelImage(8, 8));
    struct Case {
        std::string sprite;
        std::vector<std::string> drawn;  // the sprite of each item
    };
    const std::vector<Case> cases{
        {kRoundedSprite, std::vector<std::string>(18, kCircleSprite)},  // border and fill
        {kCircleSprite, {kCircleSprite, kCircleSprite}},
        {"badge", {"badge"}},
        {FadeTexture::kOpaqueTop, {FadeTexture::kOpaqueTop}},  // built in, drawn before anything found it
        {"no such picture", {"", ""}},
    };
    for (const Case& c : cases) {
        Image& image = Painted(canvas, "Shape", {{0.0f, 0.0f}, {300.0f, 200.0f}}, 0x336699);
        image.sprite = c.sprite;
        image.borderWidth = 4.0f;
        Build();
        std::vector<std::string> drawn;
        for (const UiDrawItem& item : list.Items()) drawn.emplace_back(item.sprite);
        EXPECT_EQ(drawn, c.drawn) << c.sprite;
        DestroyImmediate(&image.GetNode());
    }
}

}  // namespace engine
