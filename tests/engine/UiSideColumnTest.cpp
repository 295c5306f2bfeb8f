// Tests of a panel that turns into a side column on a landscape screen: its landscape rect chosen by
// the text size and shrunk by its landscape scale, a drawer that keeps how far it is shut through
// a turn, and a camera whose view centres beside the column.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LensBesidePanel.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawerSlide.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/TurnsWithScreen.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

constexpr Vec2 kTall{1080, 1920};
constexpr Vec2 kWide{1920, 1080};

RectData At(Vec2 anchor, Vec2 position, Vec2 size) {
    RectData rect;
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

class SideColumn : public ::testing::Test {
protected:
    SideColumn() { SetScreen(kTall); }
    ~SideColumn() override {
        SetScreen(Screen::kDefaultSize);
        TextScale::Set(TextScale::kDefaultPercent);
    }
    void SetScreen(Vec2 size) {
        Screen::SetSize(size);
        RenderWorld::Current().SetScreenSize(size);
    }
    void Turn(Vec2 size) {
        SetScreen(size);
        app.Step(1.0f / 60.0f);
    }

    Application app;
    Node& canvasNode = [this]() -> Node& {
        Node& node = app.Scenes().ActiveScene().CreateNode("Canvas");
        node.AddComponent<Canvas>().referenceTurnsWithScreen = true;
        return node;
    }();
    // A strip along the foot held upright, a column at the right on its side.
    Node& panel = [this]() -> Node& {
        Node& node = canvasNode.CreateChild("panel");
        node.EnsureRect() = At({0.5f, 0}, {0, 340}, {1040, 640});
        return node;
    }();
};

// From each text size given up, that size's landscape rect; held upright, the portrait one; the
// shrink only while the screen is landscape. A change of text size shows in the next frame.
TEST_F(SideColumn, TheLandscapeRectFollowsTheTextSizeAndTheScaleTheScreensWayRound) {
    TurnsWithScreen::On(panel, At({1, 0}, {-436, 420}, {1040, 1000}))
        .LandscapeAt(1.25f, At({1, 0}, {-436, 400}, {1040, 950}))
        .ScaledInLandscape(Vec3(0.8f));
    const struct {
        Vec2 screen;
        int percent;
        Vec2 position;
        float scale;
    } cases[] = {{kWide, 100, {-436, 420}, 0.8f}, {kWide, 125, {-436, 400}, 0.8f}, {kWide, 150, {-436, 400}, 0.8f},
                 {kTall, 150, {0, 340}, 1.0f},     {kWide, 100, {-436, 420}, 0.8f}, {kTall, 100, {0, 340}, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " " + std::to_string(c.percent));
        TextScale::Set(c.percent);
        Turn(c.screen);
        EXPECT_EQ(panel.Rect()->anchoredPosition, c.position);
        EXPECT_FLOAT_EQ(panel.LocalScale().x, c.scale);
    }
}

// Shut, only the top `shownShut` units, drawn at the panel's scale, stand above its open place's
// foot, held upright or on its side; a turn keeps it shut, and open it is back in its open place.
TEST_F(SideColumn, AShutDrawerStaysShutThroughTurnsAndShowsItsTopAtTheFoot) {
    TurnsWithScreen::On(panel, At({1, 0}, {-436, 420}, {1040, 1000})).ScaledInLandscape(Vec3(0.8f));
    DrawerSlide& drawer = panel.AddComponent<DrawerSlide>();
    drawer.shownShut = 130;
    const auto topAboveFoot = [&](float openFoot) { return UiLayout::WorldRect(panel).max.y - openFoot; };
    drawer.Slide(false, 0.25f);
    app.Advance(0.5, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(drawer.Shut(), 1.0f);
    EXPECT_NEAR(topAboveFoot(20), 130, 1e-3f);
    Turn(kWide);
    EXPECT_NEAR(topAboveFoot(20), 130 * 0.8f, 1e-3f);
    Turn(kTall);
    EXPECT_NEAR(topAboveFoot(20), 130, 1e-3f);
    drawer.Slide(true, 0.25f);
    app.Advance(0.5, 1.0f / 60.0f);
    Turn(kWide);
    EXPECT_NEAR(topAboveFoot(20), 1000 * 0.8f, 1e-3f);
}

// Beside a column at the right, the view's middle moves to the middle of the rest, through which
// the ray from that screen point runs straight ahead; a strip across the middle leaves it be.
TEST_F(SideColumn, TheViewCentresInThePartOfTheScreenAColumnLeavesFree) {
    TurnsWithScreen::On(panel, At({1, 0}, {-436, 420}, {832, 800}));
    Node& eye = app.Scenes().ActiveScene().CreateNode("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    eye.AddComponent<LensBesidePanel>().panel = panel;
    const Vec3 ahead = eye.Position() + Vec3(0, 0, 10);
    for (const Vec2 screen : {kTall, kWide, Vec2(1280, 720), kTall}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        Turn(screen);
        const float scale = canvasNode.GetComponent<Canvas>()->ScaleFactor();
        const float left = UiLayout::WorldRect(panel).min.x * scale;
        const float wanted = Screen::Landscape() ? left * 0.5f : screen.x * 0.5f;
        const Vec3 drawn = camera.WorldToScreenPoint(ahead);
        EXPECT_NEAR(drawn.x, wanted, 0.05f);
        EXPECT_NEAR(drawn.y, screen.y * 0.5f, 0.05f);
        const Ray ray = camera.ScreenPointToRay({drawn.x, drawn.y});
        EXPECT_NEAR(glm::dot(ray.direction, Vec3(0, 0, 1)), 1.0f, 1e-5f);
    }
}

// Under a bar across the top as well, a landscape view's middle sits in the middle of the part
// left free below the bar and beside the column, and a square the screen's height across draws at
// `fill` of that part's height, its edges' rays running back to the same points; upright, the bar
// changes nothing.
TEST_F(SideColumn, UnderABarTheLandscapeViewDrawsSmallerInThePartLeftFree) {
    TurnsWithScreen::On(panel, At({1, 0}, {-436, 420}, {832, 800}));
    Node& bar = canvasNode.CreateChild("bar");
    bar.EnsureRect() = At({0.5f, 1}, {0, -150}, {1920, 300});
    Node& eye = app.Scenes().ActiveScene().CreateNode("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    LensBesidePanel& lens = eye.AddComponent<LensBesidePanel>();
    lens.panel = panel;
    lens.above = bar;
    lens.fill = 0.9f;
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    const Vec3 ahead = eye.Position() + Vec3(0, 0, 10);
    const Vec3 overhead = eye.Position() + Vec3(0, 10 * tanHalf, 10);  // at the top edge, unscaled
    for (const Vec2 screen : {kTall, Vec2(1280, 720), kWide, kTall}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        Turn(screen);
        const float scale = canvasNode.GetComponent<Canvas>()->ScaleFactor();
        const float below = Screen::Landscape() ? UiLayout::WorldRect(bar).min.y * scale : screen.y;
        const float fill = Screen::Landscape() ? 0.9f * below / screen.y : 1.0f;
        const Vec3 middle = camera.WorldToScreenPoint(ahead);
        EXPECT_NEAR(middle.y, below * 0.5f, 0.05f);
        const Vec3 top = camera.WorldToScreenPoint(overhead);
        EXPECT_NEAR(top.y - middle.y, fill * screen.y * 0.5f, 0.05f);
        for (const Vec3 point : {ahead, overhead}) {
            const Vec3 drawn = camera.WorldToScreenPoint(point);
            const Ray ray = camera.ScreenPointToRay({drawn.x, drawn.y});
            EXPECT_NEAR(glm::dot(ray.direction, Normalize(point - eye.Position())), 1.0f, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace engine
