// The real scene "Game": a fresh install's world and caption, an unlock seen through the camera
// and the way back, and a HUD that reads and taps well on phones held either way: windows that
// hold together, coins above them, numbers that fit.
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Launcher.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/PlaneMarket.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIManager.h"
#include "game/world/CameraManager.h"
#include "game/world/LevelContainer.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

// Loads the real game scene for a test, moves it on by fixed time steps, and checks it by looking
// nodes up by path and reading their state or rectangles. The fresh-install and unlock tests run
// once at the default screen size, while HudLayout reuses the same fixture for a range of screens
// and text sizes. Layout tests switch a panel on, step the application, then compare world
// rectangles through Inside and Overlap. Screen size and text scale are global state that outlives
// a test, so the destructors put the defaults back.
class WorldScene : public test::GameTest {
protected:
    // The screen size is set before the scene loads, so the canvas is built for it from the start.
    // The zero-length step runs a first frame without moving time, and the 0.01 s step follows
    // before the test body begins.
    explicit WorldScene(engine::Vec2 screen = engine::Screen::kDefaultSize) {
        engine::Screen::SetSize(screen);
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Step(0.01f);
    }
    ~WorldScene() override { engine::Screen::SetSize(engine::Screen::kDefaultSize); }

    // The path must name an existing node, since the result is dereferenced at once. Inactive
    // nodes have to be found too: tests read ActiveSelf() on hidden ones.
    Node& Find(const char* path) { return *app.Scenes().Find(path); }
    LevelContainer& world() { return *LevelContainer::instance; }
};

TEST_F(WorldScene, AFreshInstallShowsLondonAndParisAndNamesRome) {
    EXPECT_TRUE(Find("Globe/Airports/LONDON").ActiveSelf());
    EXPECT_TRUE(Find("Globe/Airports/PARIS").ActiveSelf());
    EXPECT_FALSE(Find("Globe/Airports/ROME").ActiveSelf());
    EXPECT_EQ(world().levelbartext->GetText(), "NEXT: ROME");
    EXPECT_TRUE(Find("Canvas/Cover").ActiveSelf());
    // The constructor has spent only 0.01 s, so the cover is still up above. By about 1.31 s in
    // total it must be gone.
    app.Advance(1.3, 0.01f);
    EXPECT_FALSE(Find("Canvas/Cover").ActiveSelf());
}

TEST_F(WorldScene, AnUnlockShowsTheNewCityFromAboveAndContinueTurnsBack) {
    app.Advance(1.0, 0.01f);
    const engine::Vec3 before = world().cam->Position();
    // Filling the bar by hand stands in for earning the progress. The two seconds after it give
    // the camera time to reach the new city.
    UIManager::instance->gamePanel->levelbar->value = 1.0f;
    app.Advance(2.0, 0.01f);
    const engine::Vec3 rome = engine::Normalize(Find("Globe/Airports/ROME").Position());
    // Airports sit around the origin, so normalized positions are directions from the globe's
    // centre. A dot product above 0.9999 means the camera is within about 0.8 degrees of straight
    // above Rome, at whatever height.
    EXPECT_GT(glm::dot(engine::Normalize(world().cam->Position()), rome), 0.9999f);
    Node& go = Find("Canvas/GamePanel/CityPanel/Continue");
    ASSERT_TRUE(go.GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Find("Canvas/GamePanel/CityPanel").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/GamePanel/Fleet").ActiveSelf());
    app.Advance(2.0, 0.01f);
    // The way back counts as finished only when the camera manager is enabled again and the camera
    // is within 0.05 of where it stood before the unlock.
    EXPECT_TRUE(CameraManager::instance->Enabled());
    EXPECT_LT(glm::distance(world().cam->Position(), before), 0.05f);
}

// Walks breadth-first, using the result vector as its own queue. The loop goes by index because
// push_back may move the storage and would invalidate iterators. Hidden nodes are included, so a
// caller that wants only what shows must filter.
std::vector<Node*> Subtree(Node& root) {
    std::vector<Node*> nodes{&root};
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const auto& child : nodes[i]->Children()) nodes.push_back(child.get());
    return nodes;
}

// Each screen at each text size the player can choose.
class HudLayout : public WorldScene, public ::testing::WithParamInterface<std::tuple<engine::Vec2, int>> {
protected:
    // The base constructor has already loaded and stepped the scene when the text scale changes,
    // so one more step lets the layout take up the new size.
    HudLayout() : WorldScene(std::get<0>(GetParam())) {
        engine::TextScale::Set(std::get<1>(GetParam()));
        app.Step(0.01f);
    }
    // Runs before the base destructor, which then restores the screen size.
    ~HudLayout() override { engine::TextScale::Set(engine::TextScale::kDefaultPercent); }
};

TEST_P(HudLayout, EveryTextIsAtLeast36CanvasUnits) {
    for (Node* node : Subtree(Find("Canvas"))) {
        if (const auto* text = node->GetComponent<engine::Text>()) {
            EXPECT_GE(text->fontSize, 36.0f) << node->Path();
        }
    }
}

TEST_P(HudLayout, EveryButtonNamesTheOperationsItIsBoundTo) {
    // regex_match has to cover the whole name: "PlaneMarket.LevelOne" passes, while a lower-case
    // start, a digit or a second dot fails.
    const std::regex operation("[A-Z][A-Za-z]*\\.[A-Z][A-Za-z]*");
    for (Node* node : Subtree(Find("Canvas"))) {
        const auto* button = node->GetComponent<engine::Button>();
        if (!button) continue;
        EXPECT_FALSE(button->HandlerNames().empty()) << node->Path();
        for (const std::string& name : button->HandlerNames()) EXPECT_TRUE(std::regex_match(name, operation)) << name;
    }
}

// A press shows on a button's graphic: a button without one would take a tap and show nothing.
TEST_P(HudLayout, EveryButtonHasAGraphicToShowItsPress) {
    for (Node* node : Subtree(Find("Canvas"))) {
        const auto* button = node->GetComponent<engine::Button>();
        if (!button) continue;
        EXPECT_TRUE(button->targetGraphic || node->GetComponent<engine::Graphic>()) << node->Path();
    }
}

std::string Span(const engine::UiRect& rect) {
    return "(" + std::to_string(rect.min.x) + "," + std::to_string(rect.min.y) + ")-(" + std::to_string(rect.max.x) + "," +
           std::to_string(rect.max.y) + ")";
}

// What is on screen together at rest: inside the screen and clear of each other, the collect-all
// tab over the fleet panel among them, as it shows once two planes have earnings waiting.
TEST_P(HudLayout, TheHudsPartsLieOnScreenWithoutOverlapping) {
    const engine::UiRect screen = Find("Canvas").GetComponent<engine::Canvas>()->Rect();
    for (const char* shown : {"Canvas/GamePanel/Upgrade", "Canvas/GamePanel/Fleet/Header/CollectAll"}) Find(shown).SetActive(true);
    std::vector<std::pair<std::string, engine::UiRect>> parts;
    // Caption and CollectAll are descendants of LevelBar and Fleet, yet they are compared with
    // them like the rest, so both must lie outside their ancestor's own rectangle.
    for (const char* path : {"Canvas/GamePanel/CoinPanel", "Canvas/GamePanel/Level", "Canvas/GamePanel/Restart",
                             "Canvas/GamePanel/SettingsSlot", "Canvas/GamePanel/LevelBar",
                             "Canvas/GamePanel/LevelBar/Caption", "Canvas/GamePanel/Upgrade", "Canvas/GamePanel/Fleet",
                             "Canvas/GamePanel/Fleet/Header/CollectAll"})
        parts.emplace_back(path, engine::UiLayout::WorldRect(Find(path)));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::UiRect& r = parts[i].second;
        EXPECT_TRUE(r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max.x <= screen.max.x && r.max.y <= screen.max.y)
            << parts[i].first;
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const engine::UiRect overlap = r.Intersect(parts[j].second);
            // Shared edges are allowed: a part ending at x = 200 and one starting there intersect
            // with zero width. The comparison is exact, so it relies on Intersect giving a zero
            // size, not a negative one, for rectangles that lie apart.
            EXPECT_TRUE(overlap.Width() == 0.0f || overlap.Height() == 0.0f)
                << parts[i].first << " / " << parts[j].first << ": " << Span(r) << " / " << Span(parts[j].second);
        }
    }
}

// The lock stands just before the caption's words, whatever city they name.
TEST_P(HudLayout, TheLockSitsJustBeforeTheCitysCaption) {
    engine::Text& caption = *Find("Canvas/GamePanel/LevelBar/Caption").GetComponent<engine::Text>();
    for (const char* words : {"NEXT: ROME", "NEW: RIO DE JANEIRO"}) {
        SCOPED_TRACE(words);
        caption.SetText(words);
        // The words have just changed, so a step is needed before the rectangles are measured.
        app.Step(0.01f);
        const engine::UiRect lock = engine::UiLayout::WorldRect(Find("Canvas/GamePanel/LevelBar/Caption/Lock"));
        const engine::UiRect text = engine::UiLayout::WorldRect(caption.GetNode());
        // Measured from the lock's right edge to the caption's left edge. A lock 40 units wide may
        // stand 0 to 20 units away; a negative gap would mean it covers the words.
        const float gap = text.min.x - lock.max.x;
        EXPECT_GE(gap, 0.0f);
        EXPECT_LE(gap, 0.5f * lock.Width());
    }
}

// The slack absorbs float rounding: against an outer edge at 100, an inner edge at 99.995 still
// counts as inside and one at 99.98 does not.
bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    constexpr float kSlack = 1e-2f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack && inner.max.x <= outer.max.x + kSlack &&
           inner.max.y <= outer.max.y + kSlack;
}

// Both dimensions must be positive, so rectangles that merely touch do not overlap.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    const engine::UiRect both = a.Intersect(b);
    return both.Width() > 0.0f && both.Height() > 0.0f;
}

// The windows that open over the game.
constexpr const char* kWindows[] = {"Canvas/GamePanel/BuyPanel", "Canvas/GamePanel/Destinations", "Canvas/GamePanel/CityPanel"};

TEST_P(HudLayout, AWindowOverTheGameIsOpaqueAndDimsTheWorldBehindItWhileItIsOpen) {
    for (const char* path : kWindows) {
        Node& window = Find(path);
        const auto* modal = window.GetComponent<engine::Modal>();
        ASSERT_NE(modal, nullptr) << path;
        ASSERT_TRUE(modal->backdrop) << path;
        Node& backdrop = *modal->backdrop;
        EXPECT_FALSE(backdrop.ActiveSelf()) << path;
        window.SetActive(true);
        app.Step(0.01f);
        EXPECT_EQ(window.GetComponent<engine::Image>()->DrawnColor().a, 1.0f) << path;
        EXPECT_TRUE(backdrop.ActiveInHierarchy()) << path;
        EXPECT_EQ(backdrop.GetComponent<engine::Image>()->DrawnColor(), engine::Modal::kDim) << path;
        // The canvas is the inner rectangle here: the dim must cover the whole screen, not just
        // fit on it.
        EXPECT_TRUE(Inside(engine::UiLayout::WorldRect(Find("Canvas")), engine::UiLayout::WorldRect(backdrop))) << path;
        // Siblings draw in order, so with the backdrop at index 4 the window must be at 5.
        // Anything between them would be drawn over the dim.
        EXPECT_EQ(backdrop.SiblingIndex() + 1, window.SiblingIndex()) << path << ": the dim lies just behind its window";
        window.SetActive(false);
        // No step comes between closing and this check, so the backdrop has to go in the same call
        // that hides the window.
        EXPECT_FALSE(backdrop.ActiveSelf()) << path;
    }
    // Looked up directly instead of through the fixture's Find, so a missing sheet gives a failed
    // assertion and not a null dereference.
    const Node* sheet = app.Scenes().Find("Canvas/HangarPanel/Sheet");
    ASSERT_NE(sheet, nullptr) << "the hangar's rows lie on a sheet";
    EXPECT_EQ(sheet->GetComponent<engine::Image>()->DrawnColor().a, 1.0f);
}

// Everything a window shows lies on screen inside it; a list scrolls in a viewport that no button
// of its window overlaps.
TEST_P(HudLayout, AWindowsPartsLieInsideItAndItsListNeverRunsUnderItsButtons) {
    const engine::UiRect screen = engine::UiLayout::WorldRect(Find("Canvas"));
    std::vector<const char*> panels(std::begin(kWindows), std::end(kWindows));
    // The fleet panel is not a modal window but must meet the same layout rules.
    panels.push_back("Canvas/GamePanel/Fleet");
    for (const char* path : panels) {
        Node& window = Find(path);
        window.SetActive(true);
        app.Step(0.01f);
        const engine::UiRect frame = engine::UiLayout::WorldRect(window);
        EXPECT_TRUE(Inside(frame, screen)) << path;
        std::vector<engine::UiRect> viewports, buttons;
        for (Node* node : Subtree(window)) {
            if (!node->ActiveInHierarchy() || !node->GetComponent<engine::Graphic>()) continue;
            const engine::UiRect rect = engine::UiLayout::WorldRect(*node);
            EXPECT_TRUE(Inside(rect, frame)) << node->Path();
            if (node->GetComponent<engine::ScrollRect>()) viewports.push_back(rect);
            // Buttons inside a scrolling list are left out, because they belong in the viewport
            // and would always overlap it.
            if (node->GetComponent<engine::Button>() && !node->GetComponentInParent<engine::ScrollRect>()) buttons.push_back(rect);
        }
        for (const engine::UiRect& viewport : viewports)
            for (const engine::UiRect& button : buttons) EXPECT_FALSE(Overlap(viewport, button)) << path;
        // A modal window is closed again before the next one is measured; the fleet panel stays
        // open as part of the HUD.
        if (window.GetComponent<engine::Modal>()) window.SetActive(false);
    }
}

TEST_P(HudLayout, TheHangarsMoneyLabelsAndRowsLieOnScreenClearOfEachOther) {
    Node& ui = Find("Canvas/HangarPanel");
    ui.SetActive(true);
    app.Step(0.01f);
    const engine::UiRect screen = engine::UiLayout::WorldRect(Find("Canvas"));
    std::vector<std::pair<std::string, engine::UiRect>> parts;
    for (const char* name : {"Money", "Title", "PlaneTier", "PlaneCount", "PlaneName", "Left", "Right", "Close", "Sheet"}) {
        ASSERT_NE(ui.Find(name), nullptr) << name;
        parts.emplace_back(name, engine::UiLayout::WorldRect(*ui.Find(name)));
    }
    // Relies on "Sheet" being the last name in the list above. The rows are checked against it
    // separately, since they lie on the sheet and would fail the overlap test.
    const engine::UiRect sheet = parts.back().second;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, screen)) << parts[i].first;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " / " << parts[j].first;
    }
    for (const char* row : {"Wings", "Engine", "Chairs", "Fuel", "Staff"}) {
        EXPECT_TRUE(Inside(engine::UiLayout::WorldRect(*ui.Find(row)), sheet)) << row;
        for (const char* part : {"Caption", "Level", "Gain", "NotEnough", "Buy"}) {
            const Node* node = ui.Find(std::string(row) + "/" + part);
            ASSERT_NE(node, nullptr) << row << "/" << part;
            EXPECT_TRUE(Inside(engine::UiLayout::WorldRect(*node), engine::UiLayout::WorldRect(*ui.Find(row)))) << row << "/" << part;
        }
    }
}

// Sums and prices grow without bound: the largest ones still fit their boxes on one line.
TEST_P(HudLayout, TheLargestSumsAndPricesFitTheirBoxesOnOneLine) {
    Find("Canvas/HangarPanel").SetActive(true);
    // INT_MAX has ten digits and INT_MIN ten plus a minus sign, which makes them the longest texts
    // an int can give.
    for (const int money : {INT_MAX, INT_MIN}) {
        GameManager::instance->money = money;
        // A float cannot hold 2147483647 and rounds it to 2147483648, one past the int range. The
        // price label must still read 2147483647, so the conversion back has to stop at the limit.
        PlaneMarket::instance->priceOne = static_cast<float>(money);
        app.Step(0.01f);
        const engine::Text* labels[] = {UIManager::instance->gamePanel->moneyText(), PlaneMarket::instance->onePrice.Get(),
                                        Find("Canvas/HangarPanel/Money/Amount/Text").GetComponent<engine::Text>()};
        for (const engine::Text* label : labels) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetText(), std::to_string(money));
            const engine::TextLayout layout = label->Layout();
            // Fatal on purpose: the next check reads the first line, which must exist.
            ASSERT_EQ(layout.Lines().size(), 1u) << label->GetNode().Path() << " " << money;
            EXPECT_LE(layout.Lines()[0].width, engine::UiLayout::LocalSize(label->GetNode()).x) << label->GetNode().Path();
        }
    }
}

// Four screens, three upright and one on its side, times three text sizes make twelve runs of each
// HudLayout test.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Combine(::testing::Values(engine::Vec2(540.0f, 960.0f), engine::Vec2(1080.0f, 1920.0f),
                                                              engine::Vec2(720.0f, 1600.0f), engine::Vec2(1280.0f, 720.0f)),
                                            ::testing::Values(100, 125, 150)));

}  // namespace
