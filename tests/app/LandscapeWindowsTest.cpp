// The windows over the game on a phone turned on its side, at each text size: each fits the
// 1920x1080 canvas with room, reads as large as on a small phone held upright, keeps its list
// above its buttons and its parts inside it, stands its picture beside its words, and turns back
// to its portrait place in the next frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Launcher.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/HangarManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/SettingsPanel.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;
using engine::UiLayout;
using engine::UiRect;
using engine::Vec2;

namespace {

constexpr Vec2 kPortrait{540.0f, 960.0f};
constexpr Vec2 kLandscape{1280.0f, 720.0f};
constexpr float kRoom = 16.0f;            // canvas units a window keeps from the screen's edges
constexpr float kSmallPhoneScale = 0.5f;  // 540x960 on the 1080x1920 canvas
constexpr float kSlack = 1e-2f;

// The game built for a phone held upright, then turned on its side at the text size of the case.
class LandscapeWindows : public test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    LandscapeWindows() {
        engine::Screen::SetSize(kPortrait);
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Step(0.01f);
        engine::TextScale::Set(GetParam());
        Turn(kLandscape);
    }
    ~LandscapeWindows() override {
        engine::Screen::SetSize(engine::Screen::kDefaultSize);
        engine::TextScale::Set(engine::TextScale::kDefaultPercent);
    }

    void Turn(Vec2 screen) {
        engine::Screen::SetSize(screen);
        app.Step(0.01f);
        app.Step(0.01f);
    }
    Node& Find(const char* path) { return *app.Scenes().Find(path); }
    Node& Open(const char* path) {
        Node& window = Find(path);
        window.SetActive(true);
        app.Step(0.01f);
        return window;
    }
    UiRect Screen() { return UiLayout::WorldRect(Find("Canvas")); }
    float CanvasScale() { return Find("Canvas").GetComponent<engine::Canvas>()->ScaleFactor(); }
};

bool Inside(const UiRect& inner, const UiRect& outer, float room = 0.0f) {
    return inner.min.x >= outer.min.x + room - kSlack && inner.min.y >= outer.min.y + room - kSlack &&
           inner.max.x <= outer.max.x - room + kSlack && inner.max.y <= outer.max.y - room + kSlack;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    const UiRect both = a.Intersect(b);
    return both.Width() > 0.0f && both.Height() > 0.0f;
}

std::vector<Node*> Subtree(Node& root) {
    std::vector<Node*> nodes{&root};
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const auto& child : nodes[i]->Children()) nodes.push_back(child.get());
    return nodes;
}

std::string Span(const UiRect& rect) {
    return "(" + std::to_string(rect.min.x) + "," + std::to_string(rect.min.y) + ")-(" + std::to_string(rect.max.x) + "," +
           std::to_string(rect.max.y) + ")";
}

constexpr const char* kWindows[] = {"Canvas/GamePanel/BuyPanel", "Canvas/GamePanel/Destinations", "Canvas/GamePanel/CityPanel",
                                    "Canvas/GamePanel/StatisticsPanel", "Canvas/WelcomeBack"};

// Everything `window` draws, open: on screen with room, inside it and drawn at least as large as
// on a small phone held upright, and no button of its own over its scrolling list.
void ExpectFitsTheScreen(Node& window, const UiRect& screen, float canvasScale) {
    const UiRect frame = UiLayout::WorldRect(window);
    EXPECT_TRUE(Inside(frame, screen, kRoom)) << Span(frame);
    std::vector<UiRect> viewports, buttons;
    for (Node* node : Subtree(window)) {
        if (!node->ActiveInHierarchy() || !node->GetComponent<engine::Graphic>()) continue;
        const UiRect rect = UiLayout::WorldRect(*node);
        if (!node->GetComponentInParent<engine::ScrollRect>() || node->GetComponent<engine::ScrollRect>()) {
            EXPECT_TRUE(Inside(rect, frame)) << node->Path() << " " << Span(rect);
        }
        if (node->GetComponent<engine::Text>()) {
            EXPECT_GE(canvasScale * UiLayout::CanvasScale(*node).y, kSmallPhoneScale) << node->Path();
        }
        if (node->GetComponent<engine::ScrollRect>()) viewports.push_back(rect);
        if (node->GetComponent<engine::Button>() && !node->GetComponentInParent<engine::ScrollRect>()) buttons.push_back(rect);
    }
    for (const UiRect& viewport : viewports)
        for (const UiRect& button : buttons) EXPECT_FALSE(Overlap(viewport, button)) << Span(viewport) << " / " << Span(button);
}

TEST_P(LandscapeWindows, EveryWindowFitsTheScreenWithRoomReadsAsOnASmallPhoneAndKeepsItsListClearOfItsButtons) {
    for (const char* path : kWindows) {
        SCOPED_TRACE(path);
        Node& window = Open(path);
        ExpectFitsTheScreen(window, Screen(), CanvasScale());
        window.SetActive(false);
    }
}

// The settings window, unfolded from the gear after a turn: it fits as the others do, and the
// sound and vibration buttons stand at the ends of their rows; turned upright while open, they
// follow the window back.
TEST_P(LandscapeWindows, TheSettingsUnfoldOntoTheirRowsAfterATurn) {
    Find("Canvas/GamePanel/SettingsSlot").GetComponent<SettingsPanel>()->OnPressSettingsButton();
    app.Advance(0.5, 0.01f);
    Node& body = Find("Canvas/GamePanel/SettingsSheet/SettingsWindow/Body");
    for (const Vec2 screen : {kLandscape, kPortrait}) {
        SCOPED_TRACE(screen.x);
        Turn(screen);
        ExpectFitsTheScreen(body, Screen(), CanvasScale());
        for (const auto& [button, row] : {std::pair{"SoundButton", "Sound"}, std::pair{"VibrationButton", "Vibration"}}) {
            const UiRect shown = UiLayout::WorldRect(Find((std::string("Canvas/GamePanel/SettingsSheet/") + button).c_str()));
            const UiRect line = UiLayout::WorldRect(*body.Find(row));
            EXPECT_TRUE(Inside(shown, line)) << button << " " << Span(shown) << " / " << Span(line);
            EXPECT_GT(shown.min.x, (line.min.x + line.max.x) / 2.0f) << button << " at the row's end";
        }
    }
}

// The window unfolds from the gear where the gear is when it opens.
TEST_P(LandscapeWindows, TheSettingsUnfoldFromTheGearWhereverItStands) {
    Node& slot = Find("Canvas/GamePanel/SettingsSlot");
    slot.EnsureRect().anchoredPosition += Vec2{-240.0f, -60.0f};
    slot.GetComponent<SettingsPanel>()->OnPressSettingsButton();
    app.Advance(0.5, 0.01f);
    const UiRect sheet = UiLayout::WorldRect(Find("Canvas/GamePanel/SettingsSheet"));
    const UiRect gear = UiLayout::WorldRect(slot);
    EXPECT_EQ(sheet.min, gear.min);
    EXPECT_EQ(sheet.max, gear.max);
}

// The tall pages use the screen's width: the picture on the left, the words and the button on the
// right, none of them over another.
TEST_P(LandscapeWindows, TheMarketAndTheNewCityStandTheirPictureLeftOfTheirWordsAndButton) {
    const struct {
        const char* window;
        const char* picture;
        std::vector<const char*> beside;
    } pages[] = {
        {"Canvas/GamePanel/BuyPanel", "Market/Tier-1/Picture", {"Market/Tier-1/Name", "Market/Tier-1/Figures", "Market/Tier-1/Buy"}},
        {"Canvas/GamePanel/CityPanel", "Badge", {"Title", "Message", "Continue"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.window);
        Node& window = Open(page.window);
        const UiRect picture = UiLayout::WorldRect(*window.Find(page.picture));
        for (std::size_t i = 0; i < page.beside.size(); ++i) {
            const UiRect part = UiLayout::WorldRect(*window.Find(page.beside[i]));
            EXPECT_GT(part.min.x, picture.max.x) << page.beside[i] << " " << Span(part) << " / " << Span(picture);
            for (std::size_t j = i + 1; j < page.beside.size(); ++j)
                EXPECT_FALSE(Overlap(part, UiLayout::WorldRect(*window.Find(page.beside[j])))) << page.beside[i] << " / " << page.beside[j];
        }
        window.SetActive(false);
    }
}

// The hangar's rows stand on the right, all on screen, and the camera shows the plane in the room
// left of them.
TEST_P(LandscapeWindows, TheHangarShowsItsPlaneLeftOfItsRowsAllOnScreen) {
    Node& ui = Open("Canvas/HangarPanel");
    const UiRect sheet = UiLayout::WorldRect(*ui.Find("Sheet"));
    EXPECT_TRUE(Inside(sheet, Screen())) << Span(sheet);
    for (const char* row : {"Wings", "Engine", "Chairs", "Fuel", "Staff"})
        EXPECT_TRUE(Inside(UiLayout::WorldRect(*ui.Find(row)), sheet)) << row;
    for (const char* part : {"Title", "PlaneName", "Close"}) {
        const UiRect rect = UiLayout::WorldRect(*ui.Find(part));
        EXPECT_TRUE(Inside(rect, Screen())) << part;
        EXPECT_LT(rect.max.x, sheet.min.x) << part;
    }
    const Node& cam = *HangarManager::instance->_hangarCam;
    const engine::Vec3 room = cam.Parent()->Position();
    const float planeX = cam.GetComponent<engine::Camera>()->WorldToScreenPoint(room).x / CanvasScale();
    EXPECT_LT(planeX, sheet.min.x - Screen().min.x) << "the plane shows under the rows";
}

// Turned back upright, a window takes its portrait place again in the next frame.
TEST_P(LandscapeWindows, AWindowTurnsBackToItsPortraitPlace) {
    Node& window = Open("Canvas/GamePanel/BuyPanel");
    const UiRect wide = UiLayout::WorldRect(window);
    Turn(kPortrait);
    const UiRect upright = UiLayout::WorldRect(window);
    EXPECT_LT(upright.Width(), wide.Width());
    EXPECT_GT(upright.Height(), wide.Height());
    EXPECT_TRUE(Inside(upright, Screen())) << Span(upright);
    Turn(kLandscape);
    EXPECT_EQ(UiLayout::WorldRect(window).Size(), wide.Size());
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LandscapeWindows, ::testing::Values(100, 125, 150));

}  // namespace
