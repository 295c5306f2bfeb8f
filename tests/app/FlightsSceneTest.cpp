// The real scene "Game" across relaunches: trips under way come back at their departure airports and
// fly on, trips that ran out while away land at once, and what the store holds on disk after each
// flush places every plane exactly once and every trip's earnings exactly once. A player back
// after a minute or more is greeted by a summary of the time away, whose collect pays what waited.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/economy/GamePanel.h"
#include "game/economy/ProgressRunning.h"
#include "game/economy/WelcomeBack.h"
#include "game/flights/AirPort.h"
#include "game/flights/HalfFlights.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/flights/TimeAway.h"
#include "game/flights/TimeManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"
#include "GameSceneTest.h"
#include "SceneButtons.h"

using namespace skyroutes;

namespace {

// Integer values as committed to the store's file, which is what a killed app leaves behind.
std::map<std::string, long long> Flushed(const std::filesystem::path& file) {
    std::map<std::string, long long> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

class FlightsScene : public test::GameSceneTest {
protected:
    FlightsScene() {
        // An earlier test of this process may have opened the store elsewhere; these tests read its file.
        engine::Store::Main().Close();
        engine::Store::Main().Open(StoreFile());
        engine::Store::Main().DeleteAll();
        engine::Store::Main().Save();
        Start();
    }
    void Click(const std::string& handler, std::size_t index = 0) {
        Press(handler, index);
        app.Advance(0.1, 0.01f);
    }
    // The tap alone, with no frame after it: what a kill right after the tap leaves on disk.
    void Press(const std::string& handler, std::size_t index = 0) {
        const std::vector<engine::Button*> bound = test::ActiveButtonsBound(scene(), handler);
        ASSERT_GT(bound.size(), index) << handler;
        ASSERT_TRUE(bound[index]->Click()) << handler;
    }
    std::vector<ItemPlane*> Cards() {
        std::vector<ItemPlane*> cards;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(cards);
        return cards;
    }
    // The card of a plane under way hides its send button, so the one shown is the new plane's.
    void BuyAndSend() {
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        app.Advance(0.5, 0.01f);
        Click("ItemPlane.StartLocations");
        Click("ItemButton.StartGo");
    }
    HalfFlights& record() { return *HalfFlights::instance; }
    int StoredTrips() { return keys::orderListCount.Read(); }
    bool AllLanded() {
        for (ItemPlane* card : Cards())
            if (!card->Money->ActiveSelf()) return false;
        return true;
    }
    // Parked planes by the stored airports' keys plus planes of the stored record.
    static int PlacedPlanes(const std::map<std::string, long long>& rows) {
        int placed = 0;
        for (const auto& [key, value] : rows)
            if (key.starts_with("order") && key != "order" && value != 0) ++placed;
        const auto trips = rows.find("OrderList_Count");
        return placed + (trips == rows.end() ? 0 : static_cast<int>(trips->second));
    }
    std::filesystem::path StoreFile() { return DataDir() / "prefs.sqlite"; }

    // Plane 1 left airport 1 for 3 and another plane left 2 for 4; the plane numbered `parked`
    // (tier 2) landed at airport 1 since, while plane 1 was still under way.
    void StoreTwoTripsAndAPlaneParkedWhereTheFirstLeft(int parked) {
        keys::order(1).Write(parked);
        keys::PlaneTier("planetype1").Write(2);
        record().StartHalf = {1, 2};
        record().EndHalf = {3, 4};
        record().PlaneTypeHalf = {1, 1};
        record().PlaneOrder = {1, parked == 2 ? 3 : 2};
        record().SaveIntList();
        for (int n : {3, 4}) {
            keys::savefaketime(n).Write(40.0f);
            keys::maxtimeAirport(n).Write(60.0f);
            keys::price(n).Write(70 + n);
        }
    }
    // Long frames from the launch on, as on a slow phone: the parked plane's rebuild and the trip's
    // restart fall into one frame.
    void RelaunchWithLongFrames() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(3.5, 0.25f);
    }
};

TEST_F(FlightsScene, TwoTripsUnderWayAtCloseComeBackAndFlyOnFromTheirSavedTime) {
    BuyAndSend();
    BuyAndSend();
    app.Advance(3.0, 0.02f);
    ASSERT_EQ(StoredTrips(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(keys::orderList(i).Has());
    const std::vector<int> from = record().StartHalf, to = record().EndHalf;
    const float savedLeft = keys::savefaketime(to[0]).Read();
    ASSERT_GT(savedLeft, 5.0f);

    Relaunch();
    EXPECT_EQ(record().StartHalf2, from);
    EXPECT_EQ(record().EndHalf2, to);
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        AirPort* d = LevelContainer::instance->AirportAt(to[static_cast<std::size_t>(i)] - 1);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->inFly);
        PlaneController* pc = d->current ? d->current->GetComponent<PlaneController>() : nullptr;
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->GetNode().Parent(), &d->GetNode());
        EXPECT_EQ(pc->GetNode().LocalScale(), engine::Vec3(0.0f));
        EXPECT_EQ(pc->oldestAirport.Get(), &LevelContainer::instance->AirportAt(from[static_cast<std::size_t>(i)] - 1)->GetNode());
        EXPECT_TRUE(pc->Card()->Progress->ActiveSelf());
    }
    // It flies on from where it was, not from the start of the leg.
    EXPECT_LT(keys::savefaketime(to[0]).Read(), savedLeft);
    EXPECT_GT(keys::savefaketime(to[0]).Read(), savedLeft - 3.0f);

    for (int i = 0; i < 400 && !AllLanded(); ++i) app.Advance(0.5, 0.02f);
    ASSERT_TRUE(AllLanded());
    for (const auto& count : {keys::targetListCount, keys::startListCount, keys::typeListCount, keys::orderListCount})
        EXPECT_EQ(count.Read(), 0) << count.name;
    EXPECT_TRUE(keys::orderList(1).Has());  // left behind, unread
    for (ItemPlane* card : Cards()) EXPECT_GT(card->takeMoney, 0);
}

// Another plane may land at a trip's departure airport while the trip is under way; at the next
// launch the trip must fly on with its own plane and leave the other one parked, of its own tier,
// also when another trip's rebuild comes between the two and the trips land at once.
TEST_F(FlightsScene, ATripResumedFromAnAirportWhereAnotherPlaneParkedFliesOnWithItsOwnPlane) {
    app.Advance(2.5, 0.05f);  // a time save, so that the hours away below land the trips at once
    engine::Clock::AddOffset(3600.0);
    StoreTwoTripsAndAPlaneParkedWhereTheFirstLeft(3);
    RelaunchWithLongFrames();

    keys::PlaneTier("planetype1").Write(2);
    LevelContainer& world = *LevelContainer::instance;
    ASSERT_EQ(world.Planes.size(), 3u);
    PlaneController* parked = world.AirportAt(0)->plane ? world.AirportAt(0)->plane->GetComponent<PlaneController>() : nullptr;
    ASSERT_NE(parked, nullptr);
    EXPECT_EQ(parked->savemoney, 3);
    EXPECT_EQ(parked->planeLevel, 2);
    EXPECT_TRUE(parked->Card()->Starting->ActiveSelf());
    PlaneController* flying = world.AirportAt(2)->current ? world.AirportAt(2)->current->GetComponent<PlaneController>() : nullptr;
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->savemoney, 1);

    for (int i = 0; i < 200 && keys::orderListCount.Read() > 0; ++i) app.Advance(0.5, 0.02f);
    EXPECT_EQ(keys::order(3).Read(), 1);
    EXPECT_EQ(keys::order(1).Read(), 3);
    EXPECT_EQ(keys::PlaneTier("planetype1").Read(), 2);
    EXPECT_EQ(flying->Card()->takeMoney, 73);
    EXPECT_EQ(parked->Card()->takeMoney, 0);
}

// Plane 2 left airport 3 for 1, then plane 1 (tier 2) was sent from 2 to airport 3; at the next
// launch the trips come back in purchase order, so plane 1 may land at 3 while plane 2's trip is
// being rebuilt there. Each plane must end where its own trip takes it.
TEST_F(FlightsScene, APlaneLandingWhereALaterTripIsRebuiltParksItselfAndTheTripFliesOn) {
    for (const float left : {0.1f, 0.2f, 0.3f, 1.0f, 5.0f}) {
        SCOPED_TRACE("seconds left of the first trip: " + std::to_string(left));
        engine::Store::Main().DeleteAll();
        keys::money.Write(5000);
        keys::tuto.Write(1);
        keys::airport.Write(3);
        record().StartHalf = {2, 3};
        record().EndHalf = {3, 1};
        record().PlaneTypeHalf = {2, 1};
        record().PlaneOrder = {1, 2};
        record().SaveIntList();
        keys::savefaketime(3).Write(left);
        keys::savefaketime(1).Write(40.0f);
        for (int n : {3, 1}) {
            keys::maxtimeAirport(n).Write(60.0f);
            keys::price(n).Write(70 + n);
        }
        Relaunch();
        app.Advance(left + 1.0, 0.01f);

        ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u);
        EXPECT_EQ(keys::order(3).Read(), 1);
        EXPECT_EQ(keys::PlaneTier("planetype3").Read(), 2);
        ASSERT_EQ(keys::orderListCount.Read(), 1);
        EXPECT_EQ(keys::orderList(0).Read(), 2);
        EXPECT_EQ(keys::targetList(0).Read(), 1);
        AirPort* home = LevelContainer::instance->AirportAt(2);
        PlaneController* parked = home->plane ? home->plane->GetComponent<PlaneController>() : nullptr;
        ASSERT_NE(parked, nullptr);
        EXPECT_EQ(parked->savemoney, 1);
        EXPECT_EQ(parked->planeLevel, 2);
        AirPort* far = LevelContainer::instance->AirportAt(0);
        PlaneController* flying = far->current ? far->current->GetComponent<PlaneController>() : nullptr;
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(flying->savemoney, 2);
        EXPECT_NE(flying, parked);
        EXPECT_EQ(parked->Card()->takeMoney, 73) << "the landed trip's price, on its own card";
        EXPECT_EQ(flying->Card()->takeMoney, 0);
    }
}

TEST_F(FlightsScene, ATripResumedFromAnAirportWhereAnotherPlaneParkedFliesOnFromItsSavedTime) {
    // The parked plane comes back right after the trip's plane, before the trip restarts.
    StoreTwoTripsAndAPlaneParkedWhereTheFirstLeft(2);
    RelaunchWithLongFrames();
    EXPECT_FLOAT_EQ(keys::maxtimeAirport(3).Read(), 60.0f);
    EXPECT_GT(keys::savefaketime(3).Read(), 30.0f);
    EXPECT_LE(keys::savefaketime(3).Read(), 40.0f);
}

// When the card first sees the resumed flight it moves its bar on by the time away in one step,
// then goes on a frame at a time: after the relaunch's frames the bar stands between the two.
TEST_F(FlightsScene, AResumedCardsBarCatchesUpWithTheTimeAwayAtOnce) {
    keys::sp(1).Write(5);  // a slow plane, whose trip outlasts the time away
    BuyAndSend();
    app.Advance(3.0, 0.02f);  // past a time save
    ASSERT_EQ(record().EndHalf.size(), 1u);
    const int to = record().EndHalf[0];
    const float barAtClose = keys::slider(1).Read();
    const float left = keys::savefaketime(to).Read();
    ASSERT_GT(left, 20.0f);
    engine::Clock::AddOffset(left / 2.0f);

    constexpr double kRelaunchSeconds = 1.5;
    Relaunch();
    const float away = TimeAway::Passed();
    ASSERT_GE(away, left / 2.0f - 1.0f);  // whole seconds, as the time save writes them
    const float flight = LevelContainer::instance->AirportAt(to - 1)->MaxTimeAtOtherAirport;
    ASSERT_GT(flight, 0.0f);
    ASSERT_EQ(Cards().size(), 1u);
    const float bar = Cards()[0]->sliderValue;
    EXPECT_GE(bar, barAtClose + away / flight - 1e-4f);
    EXPECT_LE(bar, barAtClose + (away + static_cast<float>(kRelaunchSeconds)) / flight + 1e-4f);
    EXPECT_FLOAT_EQ(keys::slider(1).Read(), bar);
}

TEST_F(FlightsScene, ATripThatRanOutWhileAwayLandsJustAfterItsRestartAndLeavesTheRecord) {
    BuyAndSend();
    app.Advance(3.0, 0.02f);  // a time save
    ASSERT_EQ(StoredTrips(), 1);
    engine::Clock::AddOffset(100000.0);
    app.Scenes().LoadScene(scenes::kGame);
    app.Step(0.0f);
    double restartedAt = -1.0, landedAt = -1.0, t = 0.0;
    for (; t < 3.0 && landedAt < 0.0; t += 0.01) {
        app.Step(0.01f);
        const std::vector<ItemPlane*> cards = Cards();
        if (restartedAt < 0.0 && !cards.empty() && cards[0]->jet) restartedAt = t;
        if (restartedAt >= 0.0 && StoredTrips() == 0) landedAt = t;
    }
    ASSERT_GE(restartedAt, 0.0);
    ASSERT_GE(landedAt, 0.0);
    EXPECT_NEAR(landedAt - restartedAt, 0.05, 0.04);
    EXPECT_GT(Cards()[0]->takeMoney, 0);
}

// Every flush is a moment the app may be killed at; each must place each plane once and hold
// each trip's earnings once, on the card or in the money.
TEST_F(FlightsScene, APurchaseReachesTheDiskWithThePlaneItPaidFor) {
    Click("ProgressRunning.AddPlane");
    Press("PlaneMarket.LevelOne");
    auto rows = Flushed(StoreFile());
    EXPECT_EQ(rows["money"], 4500);
    EXPECT_EQ(PlacedPlanes(rows), 1);
    EXPECT_EQ(rows["planetype1"], 1);
}

TEST_F(FlightsScene, APlaneSentTheMomentItsCardShowsFliesAtItsSpeed) {
    Click("ProgressRunning.AddPlane");
    Press("PlaneMarket.LevelOne");
    for (int frames = 0; frames < 30 && !Cards().empty() && !Cards()[0]->Starting->ActiveInHierarchy(); ++frames) app.Step(0.01f);
    for (int frames = 0; frames < 3; ++frames) app.Step(0.01f);
    Press("ItemPlane.StartLocations");
    Press("ItemButton.StartGo");
    ASSERT_EQ(record().EndHalf.size(), 1u);
    const float duration = keys::maxtimeAirport(record().EndHalf[0]).Read();
    EXPECT_GT(duration, 0.0f);
    EXPECT_LT(duration, 3600.0f);
}

TEST_F(FlightsScene, EveryFlushAroundADepartureAnArrivalAndACollectIsCoherent) {
    BuyAndSend();
    auto rows = Flushed(StoreFile());
    EXPECT_EQ(PlacedPlanes(rows), 1) << "departure";
    const long long moneyBefore = rows["money"];

    ItemPlane& card = *Cards()[0];
    for (int i = 0; i < 4000 && !card.Money->ActiveSelf(); ++i) app.Advance(0.05, 0.05f);
    ASSERT_TRUE(card.Money->ActiveSelf());
    rows = Flushed(StoreFile());
    EXPECT_EQ(PlacedPlanes(rows), 1) << "arrival";
    EXPECT_EQ(rows["takemoney1"], card.takeMoney) << "arrival";
    const long long earned = card.takeMoney;

    Click("ItemPlane.CollectMoney");
    for (int i = 0; i < 300; ++i) {
        app.Step(0.01f);
        rows = Flushed(StoreFile());
        EXPECT_EQ(rows["takemoney1"] + rows["money"], moneyBefore + earned) << "collect, frame " << i;
    }
    EXPECT_EQ(rows["money"], moneyBefore + earned);
}

// A departure right after a collect clears the card while the coins still fly; the collect's
// earnings must reach the money in that same flush, and only once.
TEST_F(FlightsScene, ADepartureDuringACollectPaysItsEarningsOnceAtEveryFlush) {
    BuyAndSend();
    ItemPlane& card = *Cards()[0];
    for (int i = 0; i < 4000 && !card.Money->ActiveSelf(); ++i) app.Advance(0.05, 0.05f);
    ASSERT_TRUE(card.Money->ActiveSelf());
    const long long earned = card.takeMoney;
    ASSERT_GT(earned, 0);
    const long long moneyBefore = Flushed(StoreFile())["money"];

    Click("ItemPlane.CollectMoney");
    Click("ItemPlane.StartLocations");
    Click("ItemButton.StartGo");
    auto rows = Flushed(StoreFile());
    EXPECT_EQ(PlacedPlanes(rows), 1) << "departure";
    for (int i = 0; i < 300; ++i) {
        rows = Flushed(StoreFile());
        EXPECT_EQ(rows["takemoney1"] + rows["money"], moneyBefore + earned) << "frame " << i;
        app.Step(0.01f);
    }
    EXPECT_EQ(rows["money"], moneyBefore + earned);
    EXPECT_EQ(rows["takemoney1"], 0);
}

// The scene reload on pause drops the collect's pending payment: the earnings must still be on the card.
TEST_F(FlightsScene, APauseDuringACollectKeepsTheEarningsOnTheCardUntilTheyArePaid) {
    BuyAndSend();
    for (int i = 0; i < 400 && !AllLanded(); ++i) app.Advance(0.5, 0.02f);
    ASSERT_TRUE(AllLanded());
    const int earned = Cards()[0]->takeMoney;
    const int money = GameManager::instance->money;
    Click("ItemPlane.CollectMoney");
    app.Advance(0.7, 0.01f);  // the coins are out, the money not yet added
    app.SetPaused(true);
    app.Step(0.01f);
    app.SetPaused(false);
    app.Advance(1.5, 0.01f);
    EXPECT_EQ(keys::takemoney(1).Read() + keys::money.Read(), money + earned);
    ASSERT_TRUE(Cards()[0]->Money->ActiveSelf());
    Click("ItemPlane.CollectMoney");
    app.Advance(2.5, 0.01f);
    EXPECT_EQ(keys::money.Read(), money + earned);
    EXPECT_EQ(keys::takemoney(1).Read(), 0);
}

// --- welcome back ------------------------------------------------------------------------------

class WelcomeBackScene : public FlightsScene {
protected:
    static constexpr int kParkedAt = 4;

    // Planes 1, 2, ... were sent from airports 1, 2, ... to airports 5, 6, ..., each trip with
    // `left` seconds to go at close and paying 100 times its destination's number; with `kept`
    // above 0 the next plane is parked at airport 4 with those earnings waiting on its card.
    void StoreFleet(const std::vector<float>& left, int kept = 0) {
        engine::Store::Main().DeleteAll();
        keys::money.Write(5000);
        keys::tuto.Write(1);
        keys::airport.Write(8);
        record().StartHalf.clear();
        record().EndHalf.clear();
        record().PlaneTypeHalf.clear();
        record().PlaneOrder.clear();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int to = Destination(i);
            record().StartHalf.push_back(static_cast<int>(i) + 1);
            record().EndHalf.push_back(to);
            record().PlaneTypeHalf.push_back(1);
            record().PlaneOrder.push_back(static_cast<int>(i) + 1);
            keys::savefaketime(to).Write(left[i]);
            keys::maxtimeAirport(to).Write(left[i] + 60.0f);
            keys::price(to).Write(100 * to);
        }
        record().SaveIntList();
        if (kept > 0) {
            const int plane = static_cast<int>(left.size()) + 1;
            keys::order(kParkedAt).Write(plane);
            keys::PlaneTier("planetype" + std::to_string(kParkedAt)).Write(1);
            keys::takemoney(plane).Write(kept);
        }
    }
    static int Destination(std::size_t trip) { return static_cast<int>(trip) + 5; }

    // The last time save was `seconds` ago.
    void RelaunchAwayFor(int seconds) {
        keys::timeSave.Write(TimeManager::FormatTime(engine::Clock::Now() - std::chrono::seconds(seconds)));
        Relaunch();
        app.Advance(3.0, 0.01f);  // every trip back, and those whose time ran out landed
    }
    WelcomeBack& Welcome() {
        std::vector<WelcomeBack*> found;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(found);
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    bool WindowShown() { return Welcome().window->ActiveInHierarchy(); }
    static long long StoredEarnings(const std::map<std::string, long long>& rows) {
        long long sum = 0;
        for (const auto& [key, value] : rows)
            if (key.starts_with("takemoney")) sum += value;
        return sum;
    }
};

TEST_F(WelcomeBackScene, SumsUpTheTripsThatLandedWhileAwayAndThoseStillInTheAir) {
    const struct {
        const char* what;
        std::vector<float> left;
        int kept;
        int away;
        bool tutorialDone;
        bool shown;
        int landed;           // trips among `left` that ran out while away
        const char* awayText;
    } cases[] = {
        {"two trips that ran out", {40.0f, 50.0f}, 0, 3600, true, true, 2, "You were away 1 h 00 min"},
        {"one ran out, one flies on", {40.0f, 7200.0f}, 0, 3600, true, true, 1, "You were away 1 h 00 min"},
        {"a flight still in the air only", {7200.0f}, 0, 150, true, true, 0, "You were away 2 min"},
        {"earnings kept from before and a trip that ran out", {40.0f}, 250, 3600, true, true, 1, "You were away 1 h 00 min"},
        {"earnings kept from before only", {}, 250, 90000, true, true, 0, "You were away 1 d 01 h"},
        {"under a minute away", {7200.0f}, 250, 50, true, false, 0, ""},
        {"nothing to tell", {}, 0, 3600, true, false, 0, ""},
        {"the guided tutorial not done", {40.0f}, 0, 3600, false, false, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFleet(c.left, c.kept);
        if (!c.tutorialDone) keys::tuto.Write(0);
        RelaunchAwayFor(c.away);
        WelcomeBack& welcome = Welcome();
        ASSERT_EQ(welcome.IsOpen(), c.shown);
        EXPECT_EQ(WindowShown(), c.shown);
        if (!c.shown) continue;

        int expected = c.kept;
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.landed); ++i) expected += 100 * Destination(i);
        const WelcomeBack::Summary& summary = welcome.Shown();
        EXPECT_EQ(summary.waiting, expected);
        EXPECT_EQ(welcome.totalText->GetText(), engine::FormatGrouped(expected));
        EXPECT_EQ(welcome.awayText->GetText(), c.awayText);
        EXPECT_EQ(welcome.collect->interactable, expected > 0);
        const int flying = static_cast<int>(c.left.size()) - c.landed;
        const int waitingCards = c.landed + (c.kept > 0 ? 1 : 0);
        ASSERT_EQ(summary.entries.size(), static_cast<std::size_t>(waitingCards + flying));
        EXPECT_EQ(welcome.rows->ChildCount(), summary.entries.size());
        for (std::size_t i = 0; i < summary.entries.size(); ++i) {
            const WelcomeBack::Entry& entry = summary.entries[i];
            EXPECT_EQ(entry.landed, static_cast<int>(i) < waitingCards) << "waiting planes come first";
            EXPECT_FALSE(entry.place.empty());
            ASSERT_NE(entry.card.Get(), nullptr);
            if (entry.landed) {
                EXPECT_EQ(entry.earnings, entry.card->takeMoney);
            }
        }
        for (std::size_t i = static_cast<std::size_t>(c.landed); i < c.left.size(); ++i) {
            const WelcomeBack::Entry& entry = summary.entries[static_cast<std::size_t>(waitingCards) + i - c.landed];
            // Besides the time away pass the relaunch's frames.
            const int due = static_cast<int>(c.left[i]) - c.away;
            EXPECT_LE(entry.secondsLeft, due);
            EXPECT_GE(entry.secondsLeft, due - 6);
            EXPECT_EQ(entry.place, LevelContainer::instance->AirportAt(Destination(i) - 1)->cityName->GetText());
        }
    }
}

// A list longer than the window cuts its last row through, so the player sees that it scrolls on.
TEST_F(WelcomeBackScene, AListTooLongForTheWindowShowsPartOfItsNextRow) {
    StoreFleet({7200.0f, 7200.0f, 7200.0f});
    RelaunchAwayFor(3600);
    WelcomeBack& welcome = Welcome();
    ASSERT_TRUE(WindowShown());
    const float pitch = welcome.rowHeight + welcome.rowGap;
    EXPECT_FLOAT_EQ(welcome.list->EnsureRect().sizeDelta.y, 3.0f * pitch - welcome.rowGap) << "three rows fit whole";
    for (int rows = 1; rows <= 30; ++rows) {
        SCOPED_TRACE(rows);
        const float shown = WelcomeBack::ListHeight(rows, welcome.rowHeight, welcome.rowGap, welcome.maxListHeight);
        const float all = static_cast<float>(rows) * pitch - welcome.rowGap;
        EXPECT_LE(shown, welcome.maxListHeight);
        if (all <= welcome.maxListHeight) {
            EXPECT_FLOAT_EQ(shown, all);
            continue;
        }
        const float intoRow = std::fmod(shown, pitch);
        EXPECT_GE(intoRow, 0.25f * welcome.rowHeight) << "the foot falls near a row's edge";
        EXPECT_LE(intoRow, 0.75f * welcome.rowHeight) << "the foot falls near a row's edge";
    }
}

// Turned on its side and back while open, the window keeps to the height of its rows.
TEST_F(WelcomeBackScene, ATurnWhileOpenKeepsTheWindowToItsRows) {
    StoreFleet({7200.0f});
    RelaunchAwayFor(3600);
    WelcomeBack& welcome = Welcome();
    ASSERT_TRUE(WindowShown());
    for (const engine::Vec2 screen : {engine::Vec2{1280.0f, 720.0f}, engine::Vec2{540.0f, 960.0f}}) {
        SCOPED_TRACE(screen.x);
        engine::Screen::SetSize(screen);
        app.Step(0.01f);
        EXPECT_FLOAT_EQ(welcome.list->EnsureRect().sizeDelta.y, welcome.rowHeight) << "one row";
        EXPECT_FLOAT_EQ(welcome.window->EnsureRect().sizeDelta.y, welcome.chromeHeight + welcome.rowHeight);
    }
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
}

// Each card pays through its own collect; every flush on the way is a moment a kill may come at.
TEST_F(WelcomeBackScene, CollectAllPaysEachEarningOnceAtEveryFlush) {
    StoreFleet({40.0f, 50.0f, 60.0f}, 250);
    RelaunchAwayFor(3600);
    ASSERT_TRUE(Welcome().IsOpen());
    auto rows = Flushed(StoreFile());
    const long long earned = Welcome().Shown().waiting;
    EXPECT_EQ(earned, 500 + 600 + 700 + 250);
    EXPECT_EQ(StoredEarnings(rows), earned);
    const long long moneyBefore = rows["money"];

    Press("WelcomeBack.CollectAll");
    ProgressRunning::instance->CollectAll();  // a second collect at once finds nothing left to pay
    EXPECT_FALSE(Welcome().IsOpen());
    EXPECT_FALSE(WindowShown());
    for (int i = 0; i < 300; ++i) {
        rows = Flushed(StoreFile());
        EXPECT_EQ(StoredEarnings(rows) + rows["money"], moneyBefore + earned) << "frame " << i;
        app.Step(0.01f);
    }
    EXPECT_EQ(rows["money"], moneyBefore + earned);
    EXPECT_EQ(StoredEarnings(rows), 0);
    EXPECT_EQ(GameManager::instance->money, moneyBefore + earned);
}

// A scene reload (as a kill and relaunch would be) while the coins fly drops the payments still to
// come: their earnings stay on the cards, and the fleet header's collect pays them.
TEST_F(WelcomeBackScene, AReloadDuringCollectAllLeavesTheUnpaidEarningsOnTheCards) {
    StoreFleet({40.0f, 50.0f}, 250);
    RelaunchAwayFor(3600);
    ASSERT_TRUE(Welcome().IsOpen());
    const int earned = Welcome().Shown().waiting;
    const int money = GameManager::instance->money;
    Press("WelcomeBack.CollectAll");
    app.Advance(0.7, 0.01f);  // the coins are out, nothing paid yet
    Relaunch();
    app.Advance(2.0, 0.01f);
    EXPECT_FALSE(Welcome().IsOpen()) << "no time away";
    EXPECT_EQ(StoredEarnings(Flushed(StoreFile())) + keys::money.Read(), money + earned);
    Click("ProgressRunning.CollectAll");
    app.Advance(2.5, 0.01f);
    EXPECT_EQ(keys::money.Read(), money + earned);
    EXPECT_EQ(StoredEarnings(Flushed(StoreFile())), 0);
}

TEST_F(WelcomeBackScene, TheFleetHeaderOffersItsCollectFromTwoCardsWithEarningsWaiting) {
    for (const auto& [left, offered] : {std::pair{std::vector<float>{}, false}, std::pair{std::vector<float>{40.0f}, true}}) {
        SCOPED_TRACE(offered ? "two waiting" : "one waiting");
        StoreFleet(left, 250);
        RelaunchAwayFor(3600);
        Click("WelcomeBack.Close");
        EXPECT_FALSE(WindowShown());
        EXPECT_EQ(test::ActiveButtonsBound(scene(), "ProgressRunning.CollectAll").size(), offered ? 1u : 0u);
    }
}

TEST_F(WelcomeBackScene, StandsAsideWhileTheNewCityPanelIsUp) {
    StoreFleet({40.0f, 50.0f});
    keys::barval.Write(0.9f);  // the landings of the time away fill the city bar
    RelaunchAwayFor(3600);
    ASSERT_TRUE(UIManager::instance->gamePanel->cityPanel->ActiveSelf());
    EXPECT_TRUE(Welcome().IsOpen());
    EXPECT_FALSE(WindowShown());
    Click("GamePanel.CloseCityPanel");
    EXPECT_TRUE(WindowShown());
}

// Sent to the background, the game reloads its scene; coming back a minute or more later greets.
TEST_F(WelcomeBackScene, GreetsAPlayerBackFromTheBackgroundAfterAMinuteOrMore) {
    for (const auto& [away, shown] : {std::pair{20.0, false}, std::pair{3600.0, true}}) {
        SCOPED_TRACE(away);
        StoreFleet({40.0f});
        Relaunch();
        app.Advance(3.0, 0.01f);  // a time save
        ASSERT_FALSE(Welcome().IsOpen());
        app.SetPaused(true);
        app.Step(0.01f);
        engine::Clock::AddOffset(away);
        app.SetPaused(false);
        app.Advance(4.5, 0.01f);
        EXPECT_EQ(Welcome().IsOpen(), shown);
        if (shown) {
            EXPECT_EQ(Welcome().Shown().waiting, 100 * Destination(0));
        }
    }
}

}  // namespace
