// The real scene "Game" with the statistics screen: a flight and its collect counted once in the
// totals, the charts and the lists; the window inside the screen at every size it is laid out for,
// its page scrolling between the title and the close button; the history kept across a relaunch.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/StatisticsPanel.h"
#include "game/economy/StatisticsRow.h"
#include "game/flights/ItemPlane.h"
#include "game/frame/PlayHistory.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "SceneButtons.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

// The tests play the built game scene by handler name and then read the statistics screen's texts,
// charts, rows and rectangles. The constructor already loads the scene, so a test that changes the
// store or the screen size calls Load again to have it built under the new conditions.
// FlyAndCollect makes the history that the screen shows, and its returned coins are the figure the
// screen is held against. Pointers into the scene last only until the next Load, which is why
// Panel and Bound search each time.
class StatisticsScene : public test::GameTest {
protected:
    StatisticsScene() {
        RegisterTemplates();
        // Enough for the one plane that FlyAndCollect buys, and written before Load so that the
        // scene starts with it.
        keys::money.Write(600);
        keys::tuto.Write(1);  // past the guided tutorial
        Launcher::RegisterScenes(app);
        Load();
    }
    // Text scale, screen size and registered resources are reached through static calls and would
    // outlive the fixture, so they are put back even if a test stops early.
    ~StatisticsScene() override {
        engine::TextScale::Set(engine::TextScale::kDefaultPercent);
        engine::Screen::SetSize(engine::Screen::kDefaultSize);
        engine::Resources::UnregisterAll();
    }

    void Load() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);  // the cover lifts
    }
    // Gives null when no active, enabled button has the handler, which the tutorial test uses to
    // tell that the button cannot be tapped yet.
    engine::Button* Bound(const std::string& handler) {
        const auto bound = test::ActiveButtonsBound(scene(), handler);
        return bound.empty() ? nullptr : bound.front();
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on. After a click, a
    // tenth of a second of frames lets its effects show.
    void Click(const std::string& handler) {
        engine::Button* button = Bound(handler);
        ASSERT_NE(button, nullptr) << handler;
        ASSERT_TRUE(button->Click()) << handler;
        app.Advance(0.1, 0.01f);
    }
    // Searches inactive nodes as well, so the statistics panel can be found whether or not its
    // window is open.
    template <class T>
    T* Find() {
        std::vector<T*> found;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(found, true);
        return found.empty() ? nullptr : found.front();
    }
    // Buys a plane, flies it once and collects what it earned; returns the coins.
    int FlyAndCollect() {
        // The order matters: the market must be open before the plane is bought, the bought plane
        // gives the card whose locations are opened, and a location's button starts the flight.
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        app.Advance(0.5, 0.01f);
        Click("ItemPlane.StartLocations");
        Click("ItemButton.StartGo");
        ItemPlane* card = Find<ItemPlane>();
        // The card's Money node becoming active marks the landing. The wait is bounded at 400
        // rounds of half a second, 200 seconds of game time, so a flight that never lands fails
        // the test instead of hanging it.
        for (int i = 0; i < 400 && card && !card->Money->ActiveSelf(); ++i) app.Advance(0.5, 0.02f);
        // Read before the collect, while the card still holds the amount of this flight.
        const int earned = card ? card->takeMoney : 0;
        Click("ItemPlane.CollectMoney");
        app.Advance(2.5, 0.01f);
        return earned;
    }
    StatisticsPanel& Panel() { return *Find<StatisticsPanel>(); }
    // Hidden children are left out, so the count is of the rows a player can see.
    static std::vector<StatisticsRow*> Rows(const engine::Ref<Node>& list) {
        std::vector<StatisticsRow*> rows;
        for (const auto& child : list->Children())
            if (child->ActiveSelf()) rows.push_back(child->GetComponent<StatisticsRow>());
        return rows;
    }
};

TEST_F(StatisticsScene, AFlightAndItsCollectAreCountedOnceInTheTotalsChartsAndLists) {
    const int earned = FlyAndCollect();
    ASSERT_GT(earned, 0);
    Click("StatisticsPanel.Open");
    StatisticsPanel& panel = Panel();
    ASSERT_TRUE(panel.window->ActiveSelf());
    EXPECT_EQ(panel.flights->GetText(), "1");
    EXPECT_EQ(panel.coins->GetText(), engine::FormatGrouped(earned));
    EXPECT_NE(panel.distance->GetText(), "0 km");
    // A new game counts two cities before any is unlocked.
    EXPECT_EQ(panel.cities->GetText(), "2");
    // The collect lies in the current hour and today: the last bar of each chart.
    EXPECT_EQ(panel.hourly->BarCount(), static_cast<std::size_t>(StatisticsPanel::kHours));
    // The axis ends at the value AxisTop derives from the tallest bar, here the single collect.
    EXPECT_EQ(panel.hourly->Top(), engine::BarChart::AxisTop(earned));
    EXPECT_GT(engine::UiLayout::WorldRect(panel.hourly->Bar(StatisticsPanel::kHours - 1)->GetNode()).Height(), 0.0f);
    // The first bar is the oldest hour, before this game began, so it must have no height at all.
    EXPECT_EQ(engine::UiLayout::WorldRect(panel.hourly->Bar(0)->GetNode()).Height(), 0.0f);
    EXPECT_EQ(panel.daily->BarCount(), static_cast<std::size_t>(StatisticsPanel::kDays));
    const auto routes = Rows(panel.routes);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_NE(routes[0]->title->GetText().find(" \u2192 "), std::string::npos);
    EXPECT_EQ(routes[0]->detail->GetText(), "1 flight");
    EXPECT_FALSE(panel.noRoutes->ActiveSelf());
    const auto planes = Rows(panel.planes);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0]->title->GetText(), "Hopper #1");
    EXPECT_EQ(planes[0]->amount->GetText(), engine::FormatGrouped(earned));
    Click("StatisticsPanel.Close");
    EXPECT_FALSE(panel.window->ActiveSelf());

    // Saved first, because reopening takes the history from the file and not from memory.
    ASSERT_TRUE(engine::Store::Main().Save());
    engine::Store::Main().Open(DataDir() / "prefs.sqlite");  // a relaunch reads the file again
    Load();
    Click("StatisticsPanel.Open");
    EXPECT_EQ(Panel().coins->GetText(), engine::FormatGrouped(earned));
    EXPECT_EQ(Rows(Panel().planes).size(), 1u);
}

TEST_F(StatisticsScene, ANewGameSaysItsListsAreEmptyRatherThanShowingNothing) {
    Click("StatisticsPanel.Open");
    StatisticsPanel& panel = Panel();
    EXPECT_EQ(panel.flights->GetText(), "0");
    EXPECT_TRUE(Rows(panel.routes).empty());
    EXPECT_TRUE(panel.noRoutes->ActiveSelf());
    EXPECT_TRUE(panel.noPlanes->ActiveSelf());
}

TEST_F(StatisticsScene, ItsButtonWaitsUntilTheGuidedTutorialHasLetThePlayerGo) {
    // This also removes the tutorial key and the money that the constructor wrote. The scene built
    // there had started past the tutorial, hence the new load.
    engine::Store::Main().DeleteAll();  // a new player, whom the tutorial leads
    Load();
    EXPECT_EQ(Bound("StatisticsPanel.Open"), nullptr);
    keys::tuto.Write(1);
    Load();
    EXPECT_NE(Bound("StatisticsPanel.Open"), nullptr);
}

TEST_F(StatisticsScene, AtEverySizeTheWindowIsOnScreenAndItsPageScrollsBetweenTitleAndClose) {
    // Two upright sizes and one on its side. The size is set before Load so that the scene is
    // built for it.
    for (const engine::Vec2 size : {engine::Vec2(540.0f, 960.0f), engine::Vec2(1080.0f, 1920.0f), engine::Vec2(1280.0f, 720.0f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
        engine::Screen::SetSize(size);
        Load();
        Click("StatisticsPanel.Open");
        StatisticsPanel& panel = Panel();
        const Node& window = *panel.window;
        // The window's parent serves as the screen's bounds, in the same world units as the
        // window.
        const engine::UiRect canvas = engine::UiLayout::WorldRect(*window.Parent());
        const engine::UiRect shown = engine::UiLayout::WorldRect(window);
        EXPECT_GE(shown.min.x, canvas.min.x);
        EXPECT_LE(shown.max.x, canvas.max.x);
        EXPECT_GE(shown.min.y, canvas.min.y);
        EXPECT_LE(shown.max.y, canvas.max.y);
        const engine::UiRect page = engine::UiLayout::WorldRect(panel.scroll->GetNode());
        const engine::UiRect title = engine::UiLayout::WorldRect(*window.Find("Title"));
        const engine::UiRect close = engine::UiLayout::WorldRect(*window.Find("Close"));
        // The y axis points up, so the page's top edge may at most touch the title's bottom edge,
        // and its bottom edge the top of the close button.
        EXPECT_LE(page.max.y, title.min.y);
        EXPECT_GE(page.min.y, close.max.y);
        // The page holds more than it shows: the lists lie below, reached by scrolling.
        EXPECT_GT(engine::UiLayout::WorldRect(*panel.scroll->content).Height(), page.Height());
        Click("StatisticsPanel.Close");
    }
}

// The longest route's name at every text size on the smallest phone: at its own size, on as many
// lines as it needs inside its box, and the row round it holding it clear of its other parts.
TEST_F(StatisticsScene, ALongRouteNameWrapsAtItsOwnSizeAndItsRowGrowsToHoldIt) {
    engine::Screen::SetSize({540.0f, 960.0f});
    Load();
    Click("StatisticsPanel.Open");
    // The row is made straight from the template inside the open list, so its texts can be chosen
    // freely without flying such a route.
    Node& row = *engine::Instantiate(StatisticsPanel::kRowTemplate, Panel().routes.Get());
    StatisticsRow& parts = *row.GetComponent<StatisticsRow>();
    parts.title->SetText("RIO DE JANEIRO \u2192 JOHANNESBURG");
    parts.detail->SetText("12 flights");
    parts.amount->SetText("1,234,567");
    for (const int percent : {100, 125, 150}) {
        SCOPED_TRACE(percent);
        // The scale changes while the window is open, and the frames after it let the row be laid
        // out again before it is measured.
        engine::TextScale::Set(percent);
        app.Advance(0.1, 0.01f);
        const engine::Text& title = *parts.title;
        const engine::TextLayout layout = title.Layout();
        // Text shrunk to fit its box would show here as a glyph smaller than the scaled font size.
        for (const engine::TextLayout::Glyph& glyph : layout.Glyphs())
            ASSERT_FLOAT_EQ(glyph.size, title.fontSize * engine::TextScale::Factor());
        for (const engine::TextLayout::Line& line : layout.Lines())
            EXPECT_LE(line.width, engine::UiLayout::LocalSize(title.GetNode()).x);
        // The box must be as tall as the wrapped text needs; the hundredth allows for float
        // rounding.
        EXPECT_GE(engine::UiLayout::LocalSize(title.GetNode()).y, title.PreferredHeight() - 0.01f);
        const engine::UiRect frame = engine::UiLayout::WorldRect(row);
        std::vector<std::pair<const char*, engine::UiRect>> placed;
        for (const char* name : {"Picture", "Title", "Detail", "Coin", "Amount"}) placed.emplace_back(name, engine::UiLayout::WorldRect(*row.Find(name)));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const engine::UiRect& rect = placed[i].second;
            EXPECT_TRUE(rect.min.x >= frame.min.x && rect.min.y >= frame.min.y - 0.01f && rect.max.x <= frame.max.x &&
                        rect.max.y <= frame.max.y + 0.01f)
                << placed[i].first;
            // Starting at i + 1 compares each pair once, ten pairs for the five parts. Two parts
            // overlap only if their intersection has both width and height, so parts that merely
            // touch along an edge pass.
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const engine::UiRect both = rect.Intersect(placed[j].second);
                EXPECT_FALSE(both.Width() > 0.01f && both.Height() > 0.01f) << placed[i].first << " / " << placed[j].first;
            }
        }
    }
}

}  // namespace
