// End-to-end: the real executable keeps trips across runs. A trip sent before a quit has landed
// when the game comes back past its landing time, the welcome-back summary says so and its collect
// pays what waited, and a run killed right after a departure, an arrival or a collect leaves a
// store that places the plane once and holds the earnings once.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

class FlightsRun : public ::testing::Test {
protected:
    void Start(double clockOffset = 0.0) {
        game = std::make_unique<e2e::DriverProcess>(
            std::vector<std::string>{"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "7",
                                     "--clock-offset", std::to_string(clockOffset), "--country-host",
                                     e2e::ClosedLoopbackHost()},
            folder.Stderr());
    }
    // SIGKILL: nothing is saved on the way out.
    void Kill() { game.reset(); }
    // The phone sends the game to the background, then the system kills it there.
    void PauseAndKill() {
        Send(R"({"cmd":"pause"})");
        Kill();
    }
    void Quit() {
        EXPECT_EQ(game->Send(R"({"cmd":"quit"})")["ok"], true);
        EXPECT_EQ(game->Wait(), 0);
        game.reset();
    }

    json Send(const std::string& line) {
        json reply = game->Send(line);
        EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump() << "\n" << folder.StderrText();
        return reply;
    }
    void Advance(double seconds) { Send(R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + R"(,"dt":0.02})"); }
    void Click(const std::string& handler) {
        Send(R"({"cmd":"click","handler":")" + handler + R"(","index":0})");
        Advance(0.2);
    }
    json Stored() { return Send(R"({"cmd":"store.dump"})")["store"]; }
    static int IntOf(const json& store, const std::string& key) {
        return store.contains(key) ? store[key]["value"].get<int>() : 0;
    }
    // Planes parked by the airports' keys plus planes in the flights-in-progress record.
    static int PlacedPlanes(const json& store) {
        int placed = IntOf(store, "OrderList_Count");
        for (const auto& [key, value] : store.items())
            if (key.starts_with("order") && key != "order" && value["value"].get<int>() != 0) ++placed;
        return placed;
    }
    void ReachGame() {
        for (int i = 0; i < 200 && Send(R"({"cmd":"scene"})")["scene"] != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Game");
        Advance(1.5);  // the cover lifts
    }
    void BuyAndSend() {
        Send(R"({"cmd":"store.set","key":"money","type":"int","value":700})");
        ReachGame();
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        Advance(0.5);
        Click("ItemPlane.StartLocations");
        Click("ItemButton.StartGo");
    }
    int LandAndEarn() {
        int earned = 0;
        for (int i = 0; i < 300 && earned == 0; ++i) {
            Advance(0.5);
            earned = IntOf(Stored(), "takemoney1");
        }
        return earned;
    }

    // The text of the first label of the welcome-back panel whose path ends in `suffix`, or "".
    std::string WelcomeText(const std::string& suffix) {
        const json texts = Send(R"({"cmd":"texts"})")["texts"];
        for (const json& text : texts) {
            const std::string path = text["path"];
            if (path.find("/WelcomeBack/") != std::string::npos && path.ends_with(suffix)) return text["text"];
        }
        return "";
    }
    bool HasButton(const std::string& handler) {
        const json buttons = Send(R"({"cmd":"buttons"})")["buttons"];
        for (const json& button : buttons)
            for (const json& name : button["handlers"])
                if (name == handler) return true;
        return false;
    }

    // Seconds left on the first card whose time reads hh:mm:ss, or -1 when none does.
    int CardSecondsLeft() {
        const json texts = Send(R"({"cmd":"texts"})")["texts"];
        for (const json& text : texts) {
            const std::string path = text["path"].get<std::string>();
            int h = 0, m = 0, sec = 0;
            if (path.ends_with("/Time") && std::sscanf(text["text"].get<std::string>().c_str(), "%d:%d:%d", &h, &m, &sec) == 3)
                return h * 3600 + m * 60 + sec;
        }
        return -1;
    }

    e2e::TempFolder folder;
    std::unique_ptr<e2e::DriverProcess> game;
};

TEST_F(FlightsRun, ATripSentBeforeAQuitHasLandedWhenTheGameReturnsPastItsLanding) {
    Start();
    BuyAndSend();
    Advance(3.0);  // a time save
    ASSERT_EQ(IntOf(Stored(), "OrderList_Count"), 1) << folder.StderrText();
    Quit();

    Start(100000.0);
    ReachGame();
    Advance(1.5);
    const json store = Stored();
    const int earned = IntOf(store, "takemoney1");
    ASSERT_GT(earned, 0) << folder.StderrText();
    EXPECT_EQ(IntOf(store, "OrderList_Count"), 0);
    EXPECT_EQ(PlacedPlanes(store), 1);
    bool shown = false;
    const json texts = Send(R"({"cmd":"texts"})")["texts"];
    for (const json& text : texts)
        shown = shown || (text["path"].get<std::string>().find("Earnings") != std::string::npos &&
                          text["text"].get<std::string>() == std::to_string(earned));
    EXPECT_TRUE(shown) << "the card shows " << earned;
    Quit();
}

TEST_F(FlightsRun, AnHourAfterAQuitTheWelcomeBackSummaryShowsTheLandingAndCollectsWhatWaited) {
    Start();
    BuyAndSend();
    Advance(3.0);  // a time save
    ASSERT_EQ(IntOf(Stored(), "OrderList_Count"), 1) << folder.StderrText();
    Quit();

    Start(3600.0);
    ReachGame();
    for (int i = 0; i < 40 && !HasButton("WelcomeBack.CollectAll"); ++i) Advance(0.25);
    ASSERT_TRUE(HasButton("WelcomeBack.CollectAll")) << folder.StderrText();
    json store = Stored();
    const int earned = IntOf(store, "takemoney1");
    const int money = IntOf(store, "money");
    ASSERT_GT(earned, 0);
    EXPECT_TRUE(WelcomeText("/Away").starts_with("You were away 1 h ")) << WelcomeText("/Away");
    std::string total = WelcomeText("/Total/Amount");
    std::erase(total, ',');  // thousands grouped
    EXPECT_EQ(total, std::to_string(earned));
    EXPECT_EQ(WelcomeText("/Detail"), "Landed");

    Click("WelcomeBack.CollectAll");
    EXPECT_FALSE(HasButton("WelcomeBack.CollectAll"));
    Advance(2.5);  // the coins land and the money is added
    store = Stored();
    EXPECT_EQ(IntOf(store, "money"), money + earned);
    EXPECT_EQ(IntOf(store, "takemoney1"), 0);
    Quit();
}

TEST_F(FlightsRun, AKillRightAfterADepartureAnArrivalOrACollectLosesAndDoublesNothing) {
    Start();
    BuyAndSend();
    Kill();
    Start();
    EXPECT_EQ(PlacedPlanes(Stored()), 1) << "after a departure";
    ReachGame();
    Advance(1.0);
    const int earned = LandAndEarn();
    ASSERT_GT(earned, 0) << folder.StderrText();
    Kill();
    Start();
    json store = Stored();
    EXPECT_EQ(PlacedPlanes(store), 1) << "after an arrival";
    EXPECT_EQ(IntOf(store, "takemoney1"), earned) << "after an arrival";
    const int money = IntOf(store, "money");

    ReachGame();
    Advance(1.0);
    Send(R"({"cmd":"click","handler":"ItemPlane.CollectMoney","index":0})");
    Advance(0.3);
    Kill();
    Start();
    store = Stored();
    EXPECT_EQ(IntOf(store, "takemoney1") + IntOf(store, "money"), money + earned) << "during a collect";
    Quit();
}

TEST_F(FlightsRun, ATripSentBeforeAQuitFliesOnWithItsRemainingTimeWhenTheGameReturnsBeforeItsLanding) {
    Start();
    // A slow plane, so its trip outlasts the time away by whole seconds.
    Send(R"({"cmd":"store.set","key":"sp1","type":"int","value":5})");
    BuyAndSend();
    Advance(3.0);  // a time save
    const int left = CardSecondsLeft();
    ASSERT_GE(left, 10) << folder.StderrText();
    const auto shown = std::chrono::steady_clock::now();
    Quit();

    const int away = left / 2;
    Start(away);
    ReachGame();
    Advance(0.5);
    const json store = Stored();
    EXPECT_EQ(IntOf(store, "OrderList_Count"), 1);
    EXPECT_EQ(IntOf(store, "takemoney1"), 0);
    EXPECT_EQ(PlacedPlanes(store), 1);
    const int leftNow = CardSecondsLeft();
    // Besides the time away pass the relaunch's driven frames (about four seconds to the game and
    // past its cover) and the real seconds between the two readings (a loaded machine starts the
    // game slowly); each reading rounds to a whole second.
    const std::chrono::duration<double> between = std::chrono::steady_clock::now() - shown;
    EXPECT_LE(leftNow, left - away);
    EXPECT_GE(leftNow, left - away - 5 - static_cast<int>(std::ceil(between.count())));
    Quit();
}

TEST_F(FlightsRun, APauseThenAKillRightAfterADepartureAnArrivalOrACollectLosesAndDoublesNothing) {
    Start();
    BuyAndSend();
    PauseAndKill();
    Start();
    EXPECT_EQ(PlacedPlanes(Stored()), 1) << "after a departure";
    ReachGame();
    Advance(1.0);
    const int earned = LandAndEarn();
    ASSERT_GT(earned, 0) << folder.StderrText();
    PauseAndKill();
    Start();
    json store = Stored();
    EXPECT_EQ(PlacedPlanes(store), 1) << "after an arrival";
    EXPECT_EQ(IntOf(store, "OrderList_Count"), 0) << "after an arrival";
    EXPECT_EQ(IntOf(store, "takemoney1"), earned) << "after an arrival";
    const int money = IntOf(store, "money");

    ReachGame();
    Advance(1.0);
    Send(R"({"cmd":"click","handler":"ItemPlane.CollectMoney","index":0})");
    Advance(0.3);
    PauseAndKill();
    Start();
    store = Stored();
    EXPECT_EQ(PlacedPlanes(store), 1) << "after a collect";
    EXPECT_EQ(IntOf(store, "takemoney1") + IntOf(store, "money"), money + earned) << "after a collect";
    Quit();
}

}  // namespace
