// UiDrawList and UiBatcher together: what the canvases turn into before any GL call: how many draw
// commands, what masks leave out or clip, how far fills reach, where icons go, the colours of links
// and faded groups, and borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiTestScene.h"
#include "engine/render/FontFamily.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gles/QuadBatch.h"
#include "engine/render/gles/SpriteAtlas.h"
#include "engine/render/gles/UiBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

// Fixture that runs the UI path up to the point where GL would take over: the sorted canvases
// become a UiDrawList, the batcher turns that into quads and commands in a QuadBatch, and tests
// read those back. Nothing here advances a frame, so a test whose components update per frame has
// to call Frames() before Build().
class GlesUiBatcher : public UiTestScene {
protected:
    QuadBatch& Build() {
        // Empties the batch first, so a test can change the scene and build again without counting
        // old vertices.
        batch.Clear();
        list.Build(CanvasRegistry::Current().Sorted(), Screen::Size(), TextureLibrary::Current());
        batcher.Add(list, TextureLibrary::Current(), batch);
        return batch;
    }
    // Counts vertices, not quads, so one plain quad adds four. Colours are compared in packed
    // form, just as the vertices store them.
    int VerticesColoured(const Color& color) {
        const std::uint32_t packed = QuadBatch::PackColor(color);
        return static_cast<int>(std::count_if(batch.Vertices().begin(), batch.Vertices().end(),
                                              [&](const BatchVertex& v) { return v.color == packed; }));
    }
    float RightmostX() {
        // The start value lies far left of the canvas, so an empty batch returns it instead of a
        // believable edge.
        float right = -1e9f;
        for (const BatchVertex& v : batch.Vertices()) right = std::max(right, v.position.x);
        return right;
    }

    // Must be declared before the batcher, which is constructed from it; members are initialized
    // in declaration order.
    SpriteAtlas atlas{512};
    UiDrawList list{FontFamily::DejaVuSans()};
    UiBatcher batcher{atlas};
    QuadBatch batch;
};

TEST_F(GlesUiBatcher, FortyCardsWithTextAndBarsMakeOneDrawCommand) {
    for (int i = 0; i < 40; ++i) {
        // Four columns by ten rows: the remainder picks the column and the integer division the
        // row, so card 5 sits at (260, 190). The spacing leaves ten units between cards.
        Node& card = Box(canvas, "Card", UiRect::FromPositionSize({(i % 4) * 260.0f, (i / 4) * 190.0f}, {250.0f, 180.0f}));
        card.AddComponent<Image>().sprite = kRoundedSprite;
        // The bold word and the plain number use two faces, and glyphs of both must still end up
        // in the same draw command.
        Box(card, "Title", {{10.0f, 100.0f}, {240.0f, 170.0f}}).AddComponent<Text>().SetText("<b>Route</b> " + std::to_string(i));
        Image& fill = Box(card, "Fill", {{10.0f, 10.0f}, {240.0f, 40.0f}}).AddComponent<Image>();
        fill.type = ImageType::Filled;
        card.AddComponent<ProgressBar>().fill = fill;
    }
    // Lets the progress bars update their fills before the batch is built.
    Frames();
    // Backgrounds, glyphs and fills can share a command only while all of them come from one
    // texture and none needs a scissor.
    EXPECT_EQ(Build().Commands().size(), 1u);
}

// Rows wholly inside the mask need no scissor and join the unclipped batch; the row across its
// edge is scissored; rows outside it are left out.
TEST_F(GlesUiBatcher, AMaskScissorsTheRowsAcrossItsEdgeAndLeavesOutThoseOutsideIt) {
    // At 250 high, the mask holds rows 0 and 1 whole, cuts row 2, which spans 200 to 300, and
    // misses rows 3 to 9.
    Node& viewport = Box(canvas, "Viewport", {{0.0f, 0.0f}, {500.0f, 250.0f}});
    viewport.AddComponent<RectMask>();
    for (int row = 0; row < 10; ++row)
        Box(viewport, "Row", UiRect::FromPositionSize({0.0f, row * 100.0f}, {500.0f, 100.0f})).AddComponent<Image>();
    Build();
    ASSERT_EQ(batch.Commands().size(), 2u);
    EXPECT_FALSE(batch.Commands()[0].scissor);
    // Two whole rows of one quad each, with six indices per quad.
    EXPECT_EQ(batch.Commands()[0].indexCount, 2u * 6u);
    ASSERT_TRUE(batch.Commands()[1].scissor);
    EXPECT_EQ(*batch.Commands()[1].scissor, (ScissorRect{0, 0, 500, 250}));
    EXPECT_EQ(batch.Vertices().size(), 3u * 4u);  // the three rows it reaches, one quad each
}

// Consecutive items share a command while their texture and their need of a scissor agree; a
// change breaks the batch and the next item does not go back into an earlier one.
TEST_F(GlesUiBatcher, ATextureOrAClipThatCutsBreaksTheBatchInDrawingOrder) {
    // One texel wider than the atlas accepts, so the poster has to bind a texture of its own.
    TextureLibrary::Current().Register("poster", PixelImage(SpriteAtlas::kMaxPackedSide + 1, 100));
    Box(canvas, "Back", {{0.0f, 0.0f}, {100.0f, 100.0f}}).AddComponent<Image>();
    Box(canvas, "Poster", {{0.0f, 100.0f}, {400.0f, 300.0f}}).AddComponent<Image>().sprite = "poster";
    Node& mask = Box(canvas, "Mask", {{0.0f, 300.0f}, {200.0f, 400.0f}});
    mask.AddComponent<RectMask>();
    // 300 wide in a mask of 200, so this one has to be cut.
    Box(mask, "Across", {{0.0f, 0.0f}, {300.0f, 50.0f}}).AddComponent<Image>();
    // Lies wholly inside the mask and needs no scissor, which lets it share a command with Front
    // even though Front is outside the mask.
    Box(mask, "Within", {{0.0f, 50.0f}, {100.0f, 100.0f}}).AddComponent<Image>();
    Box(canvas, "Front", {{0.0f, 400.0f}, {100.0f, 500.0f}}).AddComponent<Image>();
    Build();
    struct Expected {
        const char* texture;
        bool scissored;
        std::uint32_t quads;
    };
    // Back; the poster; Across; then Within and Front together. The last two match Back's state
    // but must not join its command, since that would draw them beneath the items in between.
    const Expected expected[] = {{"", false, 1}, {"poster", false, 1}, {"", true, 1}, {"", false, 2}};
    ASSERT_EQ(batch.Commands().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(batch.Commands()[i].texture, expected[i].texture) << "command " << i;
        EXPECT_EQ(batch.Commands()[i].scissor.has_value(), expected[i].scissored) << "command " << i;
        EXPECT_EQ(batch.Commands()[i].indexCount, expected[i].quads * 6u) << "command " << i;
    }
}

TEST_F(GlesUiBatcher, AProgressBarFillStopsAtTheEndOfItsBar) {
    struct Case {
        float value;
        float right;
    };
    // A quarter of the 400 wide bar ends at 100, and a value of 1.7 is held at the full 400
    // instead of running past the end.
    for (const Case c : {Case{0.25f, 100.0f}, Case{1.0f, 400.0f}, Case{1.7f, 400.0f}}) {
        Node& bar = Box(canvas, "Bar", {{0.0f, 0.0f}, {400.0f, 40.0f}});
        Image& fill = Box(bar, "Fill", {{0.0f, 0.0f}, {400.0f, 40.0f}}).AddComponent<Image>();
        fill.type = ImageType::Filled;
        ProgressBar& progress = bar.AddComponent<ProgressBar>();
        progress.fill = fill;
        progress.value = c.value;
        // The bar passes its value on to the fill during a frame; building without one would
        // measure the fill as it was created.
        Frames();
        Build();
        EXPECT_FLOAT_EQ(RightmostX(), c.right) << "value " << c.value;
        // Removes this bar at once, or its right edge would still be measured in the next case.
        DestroyImmediate(&bar);
    }
}

TEST_F(GlesUiBatcher, SmallPicturesShareTheAtlasAndLargeOnesBindTheirOwnTexture) {
    TextureLibrary::Current().Register("badge", PixelImage(64, 64));
    // Only the width exceeds the limit; one side too long is enough to keep a picture out of the
    // atlas.
    TextureLibrary::Current().Register("poster", PixelImage(SpriteAtlas::kMaxPackedSide + 1, 100));
    Box(canvas, "Badge", {{0.0f, 0.0f}, {64.0f, 64.0f}}).AddComponent<Image>().sprite = "badge";
    Box(canvas, "Card", {{0.0f, 100.0f}, {300.0f, 200.0f}}).AddComponent<Image>().sprite = kRoundedSprite;
    Box(canvas, "Poster", {{0.0f, 300.0f}, {600.0f, 700.0f}}).AddComponent<Image>().sprite = "poster";
    Build();
    ASSERT_EQ(batch.Commands().size(), 2u);
    EXPECT_EQ(batch.Commands()[0].texture, "");  // the badge and the card
    EXPECT_EQ(batch.Commands()[1].texture, "poster");
}

TEST_F(GlesUiBatcher, LinksDrawInTheLinkColourOverAnUnderline) {
    ASSERT_NE(FontFamily::DejaVuSans(), nullptr);
    Text& text = Box(canvas, "Label", {{0.0f, 0.0f}, {1000.0f, 100.0f}}).AddComponent<Text>();
    // Gives the plain text a colour different from the links', so the two can be counted apart.
    text.color = Color::Black();
    text.SetText("see <link=terms>it</link>");
    Build();
    EXPECT_EQ(VerticesColoured(UiDrawList::kLinkColor), 2 * (4 + 4));  // two glyphs, each with its underline
    EXPECT_EQ(VerticesColoured(Color::Black()), 3 * 4);               // "see"; the space has no bitmap
}

TEST_F(GlesUiBatcher, AnOutlineDrawsTheGlyphsFourTimesBeneathShiftedToEachDiagonal) {
    ASSERT_NE(FontFamily::DejaVuSans(), nullptr);
    Text& text = Box(canvas, "Label", {{0.0f, 0.0f}, {1000.0f, 100.0f}}).AddComponent<Text>();
    text.SetText("I");
    const Color shade = Color::Hex(0x0B1A33);
    Outline& outline = text.GetNode().AddComponent<Outline>();
    outline.effectColor = shade;
    outline.distance = 3.0f;
    Build();
    // Four shifted copies and the glyph itself, one quad each: vertices 0 to 15 are the outline
    // and 16 to 19 the text.
    ASSERT_EQ(batch.Vertices().size(), 5u * 4u);
    const std::vector<BatchVertex>& v = batch.Vertices();
    const Vec3 glyph = v[16].position;  // the text itself comes last, on top
    EXPECT_EQ(v[16].color, QuadBatch::PackColor(Color::White()));
    std::vector<Vec2> shifts;
    for (std::size_t copy = 0; copy < 4; ++copy) {
        EXPECT_EQ(v[copy * 4].color, QuadBatch::PackColor(shade)) << "copy " << copy;
        // Both vertices are the first of their quad and so the same corner, which makes their
        // difference the shift of the copy.
        shifts.push_back(Vec2(v[copy * 4].position - glyph));
    }
    // Any order of the copies is accepted; only the set of four diagonals matters.
    for (const Vec2 corner : {Vec2(-3, -3), Vec2(3, -3), Vec2(3, 3), Vec2(-3, 3)})
        EXPECT_NE(std::find(shifts.begin(), shifts.end(), corner), shifts.end()) << corner.x << "," << corner.y;

    text.color.a = 0.5f;
    Build();
    // Alpha sits in the top byte, and 0.5 * 255 = 127.5 rounds to 128. The outline's own colour
    // was not touched, so the fade must come from the text.
    EXPECT_EQ(batch.Vertices()[0].color >> 24, 128u) << "the outline fades with its text";
}

// The face is any font registered by name; DejaVu's "W" stands in for an icon.
TEST_F(GlesUiBatcher, AnIconIsOneGlyphOfItsNamedFaceCentredInItsRectAndAnUnknownFaceDrawsNothing) {
    ASSERT_TRUE(FontLibrary::Register("Glyphs", FontFamily::kRegularFile, "DejaVu Sans"));
    const Color tint = Color::Hex(0xF5C04A);
    struct Case {
        const char* font;
        std::size_t vertices;
    };
    // An unknown face must draw nothing, rather than fall back to another font and show a wrong
    // glyph.
    for (const Case c : {Case{"Glyphs", 4}, Case{"No Such Face", 0}}) {
        Node& node = Box(canvas, "Icon", {{100.0f, 200.0f}, {164.0f, 264.0f}});
        Icon& icon = node.AddComponent<Icon>();
        icon.font = c.font;
        icon.codePoint = U'W';
        icon.color = tint;
        Build();
        ASSERT_EQ(batch.Vertices().size(), c.vertices) << c.font;
        EXPECT_EQ(VerticesColoured(tint), static_cast<int>(c.vertices));
        if (c.vertices > 0) {
            // The bounds start inverted, so the first vertex sets both of them.
            Vec2 low(1e9f), high(-1e9f);
            for (const BatchVertex& v : batch.Vertices()) {
                low = glm::min(low, Vec2(v.position));
                high = glm::max(high, Vec2(v.position));
            }
            EXPECT_GE(low.x, 100.0f);
            EXPECT_LE(high.x, 164.0f);
            EXPECT_GE(low.y, 200.0f);
            EXPECT_LE(high.y, 264.0f);
            // The rect spans 100 to 164 and 200 to 264, so its centre is (132, 232); one unit of
            // slack allows for the glyph bitmap's whole-pixel size.
            EXPECT_NEAR((low.x + high.x) * 0.5f, 132.0f, 1.0f);
            EXPECT_NEAR((low.y + high.y) * 0.5f, 232.0f, 1.0f);
            EXPECT_GT(high.x - low.x, 32.0f) << "as large as the rect, not a speck";
        }
        DestroyImmediate(&node);
    }
    // Registered fonts outlive the fixture's nodes, so the name is removed here to keep it from
    // reaching later tests.
    FontLibrary::UnregisterAll();
}

TEST_F(GlesUiBatcher, CanvasGroupsFadeWhatIsBelowThem) {
    struct Case {
        float groupAlpha;
        int vertices;
        std::uint32_t alphaByte;
    };
    // The alphas multiply: 0.5 * 0.5 = 0.25, and 0.25 * 255 = 63.75 rounds to 64. At zero the
    // image is left out altogether instead of being drawn invisibly.
    for (const Case c : {Case{0.5f, 4, 64}, Case{0.0f, 0, 0}}) {
        Node& panel = Box(canvas, "Panel", {{0.0f, 0.0f}, {100.0f, 100.0f}});
        panel.AddComponent<CanvasGroup>().alpha = c.groupAlpha;
        panel.AddComponent<Image>().color = Color(1.0f, 1.0f, 1.0f, 0.5f);
        Build();
        // The count is checked first because the loop below would pass without comparing anything
        // on an empty batch.
        ASSERT_EQ(static_cast<int>(batch.Vertices().size()), c.vertices) << "group alpha " << c.groupAlpha;
        for (const BatchVertex& v : batch.Vertices()) EXPECT_EQ(v.color >> 24, c.alphaByte);
        DestroyImmediate(&panel);
    }
}

// The border is the shape in its colour, and the fill lies within it by the border's width.
TEST_F(GlesUiBatcher, AShapesBorderFramesItsFillByTheBordersWidth) {
    const Color line = Color::Hex(0x24406E);
    const Color night = Color::Hex(0x0B1A33);
    Node& node = Box(canvas, "Panel", {{100.0f, 100.0f}, {500.0f, 300.0f}});
    Image& panel = node.AddComponent<Image>();
    panel.color = night;
    panel.borderColor = line;
    panel.borderWidth = 4.0f;
    Build();
    // Each start value lies on the far side of the edge it looks for, so a colour that was never
    // drawn fails the checks below.
    float lineLeft = 1e9f, nightLeft = 1e9f, nightTop = -1e9f;
    for (const BatchVertex& v : batch.Vertices()) {
        if (v.color == QuadBatch::PackColor(line)) lineLeft = std::min(lineLeft, v.position.x);
        if (v.color == QuadBatch::PackColor(night)) {
            nightLeft = std::min(nightLeft, v.position.x);
            nightTop = std::max(nightTop, v.position.y);
        }
    }
    EXPECT_FLOAT_EQ(lineLeft, 100.0f);
    // The fill starts four units inside the left edge, 100 + 4, and ends four below the top, 300 -
    // 4 = 296.
    EXPECT_FLOAT_EQ(nightLeft, 104.0f);
    EXPECT_FLOAT_EQ(nightTop, 296.0f);
    const int withBorder = static_cast<int>(batch.Vertices().size());
    panel.borderWidth = 0.0f;
    Build();
    EXPECT_EQ(VerticesColoured(line), 0);
    // With a border the shape is drawn twice, once in each colour; at width zero only the fill is
    // left, so the vertex count halves.
    EXPECT_EQ(static_cast<int>(batch.Vertices().size()) * 2, withBorder);
}

}  // namespace engine
