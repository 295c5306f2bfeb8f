// Tests of UI layout: rects from anchors, pivots and sizes, nesting with scale, canvas scaling, and
// a rect laid out for each orientation of the screen.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScalesWithText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/TurnsWithScreen.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

::testing::AssertionResult SameRect(const UiRect& actual, const UiRect& expected) {
    // Corners are compared one coordinate at a time within a thousandth of a unit, because scaled
    // layouts divide by factors such as 1280/1920 that floats can't hold exactly. A difference
    // equal to the tolerance already fails, as lessThan is strict.
    const float tolerance = 1e-3f;
    if (glm::all(glm::lessThan(glm::abs(actual.min - expected.min), Vec2(tolerance))) &&
        glm::all(glm::lessThan(glm::abs(actual.max - expected.max), Vec2(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.min.x << "," << actual.min.y << ")-(" << actual.max.x
                                         << "," << actual.max.y << "), want (" << expected.min.x << ","
                                         << expected.min.y << ")-(" << expected.max.x << "," << expected.max.y << ")";
}

// All five arguments have the same type, so the compiler won't catch two swapped ones; the order
// is anchors, pivot, position, size.
RectData MakeRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    RectData rect;
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = sizeDelta;
    return rect;
}

// The anchors mark out a box in the parent, sizeDelta is added to that box's size, and the pivot
// says which point of the result sits at the anchored position. In the inset case the size is
// 1000-40 by 2000-100, so 960x1900, and the pivot lands at (500+10, 1000-20); half the size either
// way gives (30,30)-(990,1930). With pivot (.25,.75) a 100x40 rect starts 25 left of and 30 below
// the anchor point, at (475,970).
TEST(UiLayout, RectsFollowAnchorsPivotsAndSizesLikeARectTransform) {
    const UiRect screen{{0, 0}, {1000, 2000}};
    const UiRect offsetParent{{100, 200}, {300, 600}};
    const struct {
        const char* name;
        RectData rect;
        UiRect parent;
        UiRect expected;
    } cases[] = {
        {"centred", MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}), screen, {{450, 950}, {550, 1050}}},
        {"full stretch", MakeRect({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}), screen, screen},
        {"stretch with insets and offset", MakeRect({0, 0}, {1, 1}, {.5f, .5f}, {10, -20}, {-40, -100}), screen,
         {{30, 30}, {990, 1930}}},
        {"top-left corner", MakeRect({0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}), screen, {{20, 1870}, {220, 1970}}},
        {"bottom-right corner", MakeRect({1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}), screen, {{940, 10}, {990, 60}}},
        {"top bar", MakeRect({0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150}), screen, {{0, 1850}, {1000, 2000}}},
        {"pivot off centre", MakeRect({.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {0, 0}, {100, 40}), screen,
         {{475, 970}, {575, 1010}}},
        {"parent away from the origin", MakeRect({.5f, 0}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 0}), offsetParent,
         {{200, 200}, {300, 400}}},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameRect(UiLayout::RectInParent(c.rect, c.parent), c.expected)) << c.name;
}

class UiLayoutTree : public ::testing::Test {
protected:
    // The screen size is static and outlives the fixture, so it is put back for whichever test
    // runs next.
    ~UiLayoutTree() override { Screen::SetSize(Screen::kDefaultSize); }
    Application app;
    // Members are initialised in declaration order and this initialiser uses app, so it must stay
    // declared after it.
    Node& canvasNode = [this]() -> Node& {
        Node& node = app.Scenes().ActiveScene().CreateNode("Canvas");
        node.AddComponent<Canvas>();
        return node;
    }();
};

// Scale works about the pivot and multiplies everything below it. The panel's 200 units draw as
// 400 around (540,960), giving (340,760)-(740,1160). The child's offset (10,-10) doubles to
// (20,-20) from the panel's top left, and its 50 units become 100. The leaf's inset of 10 becomes
// 20, leaving 80.
TEST_F(UiLayoutTree, NestedNodesTakeTheirParentsRectAndScale) {
    Node& panel = canvasNode.CreateChild("panel");
    panel.EnsureRect().sizeDelta = {200, 200};
    panel.SetLocalScale({2, 2, 1});
    Node& child = panel.CreateChild("child");
    child.EnsureRect() = MakeRect({0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50});
    Node& plain = child.CreateChild("plain");  // no rect data: takes its parent's rect
    Node& leaf = plain.CreateChild("leaf");
    leaf.EnsureRect() = MakeRect({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-10, -10});

    EXPECT_TRUE(SameRect(UiLayout::WorldRect(canvasNode), {{0, 0}, {1080, 1920}}));
    EXPECT_TRUE(SameRect(UiLayout::WorldRect(panel), {{340, 760}, {740, 1160}}));
    EXPECT_TRUE(SameRect(UiLayout::WorldRect(child), {{360, 1040}, {460, 1140}}));
    EXPECT_TRUE(SameRect(UiLayout::WorldRect(plain), {{360, 1040}, {460, 1140}}));
    EXPECT_TRUE(SameRect(UiLayout::WorldRect(leaf), {{370, 1050}, {450, 1130}}));
}

// A node moved to a point lands with its pivot there, whatever its anchors, its pivot and its
// parent's place and scale; the helpers agree with the layout itself.
TEST_F(UiLayoutTree, ANodeMovedToACanvasPointHasItsPivotThere) {
    Node& panel = canvasNode.CreateChild("panel");
    panel.EnsureRect() = MakeRect({0, 1}, {0, 1}, {0, 1}, {100, -300}, {400, 300});
    // The two axes scale differently, so a conversion that used one factor for both would miss the
    // target. The panel covers (100,1470)-(700,1620) on the canvas, which puts the target on its
    // right edge.
    panel.SetLocalScale({1.5f, 0.5f, 1});
    const struct {
        const char* name;
        RectData rect;
    } cases[] = {
        {"centred", MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {80, 80})},
        {"corner anchor, corner pivot", MakeRect({1, 0}, {1, 0}, {0, 1}, {-20, 40}, {60, 30})},
        {"stretched", MakeRect({0, 0}, {1, 1}, {.25f, .75f}, {5, 5}, {-10, -10})},
    };
    const Vec2 target{700, 1500};
    for (const auto& c : cases) {
        Node& coin = panel.CreateChild(c.name);
        // Each rect starts with an anchored position of its own, so the move must replace that
        // offset, not add to it.
        coin.EnsureRect() = c.rect;
        UiLayout::MovePivotTo(coin, target);
        const UiRect placed = UiLayout::WorldRect(coin);
        // The pivot is worked out here from the laid-out rect, independently of PivotPoint, so the
        // next check can't pass merely because both helpers share an error.
        EXPECT_LT(glm::distance(placed.min + placed.Size() * c.rect.pivot, target), 1e-2f) << c.name;
        EXPECT_LT(glm::distance(UiLayout::PivotPoint(coin), target), 1e-2f) << c.name;
    }
}

// Expand takes the smaller of the width and height ratios to the 1080x1920 reference, Shrink the
// larger: 1080x2400 has ratios 1 and 1.25. MatchWidthOrHeight blends them by powers, so ratios 2
// and 1 at 0.5 give the square root of 2, not 1.5. The canvas size is the screen divided by the
// scale. Turning swaps the reference to 1920x1080 on a landscape screen, so 1280x720 scales by 2/3
// instead of 0.375.
TEST_F(UiLayoutTree, TheCanvasScalesToTheScreenByItsMatchRule) {
    const struct {
        Vec2 screen;
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        float scale;
        Vec2 canvasSize;
        bool turnsWithScreen = false;
    } cases[] = {
        {{1080, 1920}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.0f, {1080, 1920}},
        {{540, 960}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 0.5f, {1080, 1920}},
        {{1080, 2400}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.0f, {1080, 2400}},
        {{1536, 2048}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 2048.0f / 1920, {1440, 1920}},
        {{1080, 2400}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1.25f, {864, 1920}},
        {{2160, 1920}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f,
         {2160 / 1.41421356f, 1920 / 1.41421356f}},
        {{2160, 1920}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1.0f, {2160, 1920}},
        {{800, 600}, CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::Expand, 0, 2.0f, {400, 300}},
        {{1280, 720}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 0.375f, {1280 / 0.375f, 1920}},
        // Turned with the screen: a landscape screen has the size the same phone has upright.
        {{1280, 720}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1280.0f / 1920, {1920, 1080}, true},
        {{2400, 1080}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.0f, {2400, 1080}, true},
        {{540, 960}, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 0.5f, {1080, 1920}, true},
    };
    Canvas& canvas = *canvasNode.GetComponent<Canvas>();
    // Set for every case though just the ConstantPixelSize one should use it: 800x600 over 2 is
    // 400x300.
    canvas.constantScaleFactor = 2.0f;
    for (const auto& c : cases) {
        // One canvas serves all cases, so each pass sets every option again. No frame is stepped,
        // so the scale and rect must follow the new settings at once.
        Screen::SetSize(c.screen);
        canvas.scaleMode = c.mode;
        canvas.screenMatchMode = c.match;
        canvas.matchWidthOrHeight = c.matchWidthOrHeight;
        canvas.referenceTurnsWithScreen = c.turnsWithScreen;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_TRUE(SameRect(UiLayout::WorldRect(canvasNode), {{0, 0}, c.canvasSize}));
        // The canvas's top-right corner must map back to the full screen size in pixels.
        EXPECT_LT(glm::distance(canvas.CanvasToScreen(c.canvasSize), c.screen), 1e-2f);
    }
}

// Laid out for portrait by its text size, for landscape by the rect it is given, at any text size;
// each turn shows in the next frame.
TEST_F(UiLayoutTree, ARectTurnsWithTheScreenAndKeepsItsTextSizedPortraitPlace) {
    Node& button = canvasNode.CreateChild("button");
    const RectData portrait = MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 300}, {860, 140});
    button.EnsureRect() = portrait;
    ScalesWithText::On(button, ScalesWithText::Axes::Neither).PositionAt(1.5f, {0, 160});
    const RectData landscape = MakeRect({.5f, 0}, {.5f, 0}, {.5f, .5f}, {490, 120}, {860, 140});
    TurnsWithScreen::On(button, landscape);
    // 150 percent is exactly the 1.5 given above, so the portrait place is y 160, not the 300 the
    // rect began with.
    TextScale::Set(150);
    const struct {
        Vec2 screen;
        Vec2 anchor, position;
    } turns[] = {{{1080, 1920}, {.5f, .5f}, {0, 160}},
                 {{1920, 1080}, {.5f, 0}, {490, 120}},
                 {{1080, 1920}, {.5f, .5f}, {0, 160}}};
    // The last turn repeats the first to show that the text-sized place comes back after the
    // landscape rect has overwritten it.
    for (const auto& turn : turns) {
        Screen::SetSize(turn.screen);
        app.Step(1.0f / 60.0f);
        const RectData& rect = *button.Rect();
        EXPECT_EQ(rect.anchorMin, turn.anchor) << turn.screen.x << "x" << turn.screen.y;
        EXPECT_EQ(rect.anchoredPosition, turn.position) << turn.screen.x << "x" << turn.screen.y;
        // Both layouts are 860x140, and Axes::Neither keeps larger text from growing the box.
        EXPECT_EQ(rect.sizeDelta, portrait.sizeDelta);
    }
    // The fixture's destructor restores the screen alone, so a test that changes the text scale
    // must reset it itself.
    TextScale::Set(TextScale::kDefaultPercent);
}

// A window fits its height to its list while hidden; shown again on the same screen it keeps that
// height, and only a turn lays its rect anew.
TEST_F(UiLayoutTree, ARectFittedSinceItsLastTurnKeepsItsFitWhenShownAgain) {
    Node& window = canvasNode.CreateChild("window");
    window.EnsureRect() = MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {960, 1400});
    TurnsWithScreen::On(window, MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -60}, {1400, 900}));
    for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1920, 1080)}) {
        Screen::SetSize(screen);
        app.Step(1.0f / 60.0f);
        window.SetActive(false);
        // Stands in for a list fitting the window while it is hidden; 500 differs from both
        // laid-out heights, 1400 and 900, so a rect laid again on showing would be noticed.
        window.EnsureRect().sizeDelta.y = 500.0f;
        window.SetActive(true);
        app.Step(1.0f / 60.0f);
        EXPECT_EQ(window.Rect()->sizeDelta.y, 500.0f) << screen.x << "x" << screen.y;
    }
    // The 500 fitted during the first portrait pass is not remembered either: this turn restores
    // 960x1400.
    Screen::SetSize({1080, 1920});
    app.Step(1.0f / 60.0f);
    EXPECT_EQ(window.Rect()->sizeDelta, Vec2(960, 1400)) << "the turn back lays the portrait rect";
}

// On its side a box takes the place and size given for the player's text size, between the sizes
// given, and follows a change of text size in the next frame; upright it is left to its portrait layout.
TEST_F(UiLayoutTree, ALandscapeRectTakesThePlaceAndSizeGivenForTheTextSize) {
    // 125 percent lies halfway between the sizes given at 1 and 1.5, so y is 240 + 160/2 = 320 and
    // the height 110 + 90/2 = 155. The portrait case keeps 150 percent to show that landscape
    // sizes don't leak into it.
    Node& row = canvasNode.CreateChild("row");
    row.EnsureRect() = MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -300}, {900, 110});
    TurnsWithScreen::On(row, MakeRect({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {440, 240}, {900, 110}))
        .LandscapeAt(1.5f, {440, 400}, {900, 200});
    const struct {
        Vec2 screen;
        int percent;
        Vec2 position, size;
    } cases[] = {{{1920, 1080}, 100, {440, 240}, {900, 110}},
                 {{1920, 1080}, 125, {440, 320}, {900, 155}},
                 {{1920, 1080}, 150, {440, 400}, {900, 200}},
                 {{1080, 1920}, 150, {0, -300}, {900, 110}}};
    for (const auto& c : cases) {
        Screen::SetSize(c.screen);
        TextScale::Set(c.percent);
        app.Step(1.0f / 60.0f);
        EXPECT_EQ(row.Rect()->anchoredPosition, c.position) << c.percent;
        EXPECT_EQ(row.Rect()->sizeDelta, c.size) << c.percent;
    }
    TextScale::Set(TextScale::kDefaultPercent);
}

TEST_F(UiLayoutTree, ScreenPointsMapIntoTheCanvasOfTheNode) {
    Screen::SetSize({540, 960});
    Node& button = canvasNode.CreateChild("button");
    // With anchors and pivot at zero, the anchored position is simply the button's bottom-left
    // corner.
    button.EnsureRect() = MakeRect({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    // The button spans (100,100)-(300,200) canvas units, half that in pixels.
    EXPECT_TRUE(UiLayout::Contains(button, UiLayout::ScreenToCanvas(button, {51, 51})));
    // At scale 0.5, pixel 151 is canvas x 302, just past the right edge at 300, while pixel 51 is
    // 102, just inside the left one.
    EXPECT_FALSE(UiLayout::Contains(button, UiLayout::ScreenToCanvas(button, {151, 51})));
    EXPECT_EQ(UiLayout::CanvasToScreen(button, {300, 200}), Vec2(150, 100));
}

}  // namespace
}  // namespace engine
