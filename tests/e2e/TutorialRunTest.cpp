// End-to-end: a fresh install walks the guided tutorial's nine steps with the real buttons of the
// real executable, and the hints shown are checked after each step, the free hint waiting for the
// guided ones; a relaunch then shows none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

// Every hint object, by its name on the tutorial's layer.
const char* const kHints[] = {"TutoText1", "TutoText2", "TutoText3",  "TutoText4",    "TutoText5",   "TutoTextZoom",
                              "TutoHand1", "TutoHand2", "TutoHand3",  "TutoHand4",    "TutoHand5",   "TutoHand6",
                              "TutoHand7", "TutoHandZoom", "Blackscreen", "BlackscreenUpgrade"};
std::string HintPath(const std::string& name) { return "Canvas/Tutorial/" + name; }

constexpr const char* kSamplePanel = "Canvas/Tutorial/TutorialPanel";

class TutorialRun : public ::testing::Test {
protected:
    // Both launches of the test use the fixture's one folder, so the second process finds what the
    // first one stored there. The seed is fixed and the country host is a closed loopback address,
    // so a run depends neither on chance nor on an outside server.
    void Launch() {
        game = std::make_unique<e2e::DriverProcess>(
            std::vector<std::string>{"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "7",
                                     "--country-host", e2e::ClosedLoopbackHost()},
            folder.Stderr());
    }
    // A refused command is recorded with the line sent, the reply and the process's stderr, but
    // the reply is still returned and the test goes on. Callers may therefore get a reply that
    // lacks the field they look for.
    json Send(const std::string& line) {
        json reply = game->Send(line);
        EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump() << "\n" << folder.StderrText();
        return reply;
    }
    // A call with 0.2 asks for ten steps of 0.02 s.
    void Advance(double seconds) { Send(R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + R"(,"dt":0.02})"); }
    // The handler name is pasted into the JSON as it stands, so it must need no escaping. The 0.2
    // s afterwards gives the game frames in which to react before anything is checked.
    void Click(const std::string& handler) {
        Send(R"({"cmd":"click","handler":")" + handler + R"(","index":0})");
        Advance(0.2);
    }
    json Node(const std::string& path) { return Send(R"({"cmd":"node","path":")" + path + R"("})"); }
    // A reply without the field yields null, which does not equal true, so it counts as inactive.
    bool Active(const std::string& path) { return Node(path)["active"] == true; }
    json Stored(const std::string& key) { return Send(R"({"cmd":"store.get","key":")" + key + R"("})"); }
    // A key that has no value reads as 0, so an expected 0 does not tell a stored zero from an
    // absent key.
    int StoredInt(const std::string& key) {
        const json reply = Stored(key);
        return reply.contains("value") ? reply["value"].get<int>() : 0;
    }
    // The names come back in the order of kHints, and vectors compare in order, so the expected
    // lists must follow it too: texts, then hands, then black screens.
    Names ShownHints() {
        Names shown;
        for (const char* name : kHints)
            if (Active(HintPath(name))) shown.emplace_back(name);
        return shown;
    }
    // Gives up after 200 polls of 0.1 s, that is 20 s of game time. The ASSERT leaves only this
    // helper; the calling test still goes on.
    void ReachGame() {
        for (int i = 0; i < 200 && Send(R"({"cmd":"scene"})")["scene"] != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Game");
        Advance(1.5);  // the cover lifts
    }
    // Waiting for the exit also means that the first process is done with the data folder before a
    // relaunch opens it.
    void Quit() {
        EXPECT_EQ(game->Send(R"({"cmd":"quit"})")["ok"], true);
        EXPECT_EQ(game->Wait(), 0);
    }

    // Declared before the process, so it is destroyed after it, and the folder outlives the game
    // that writes into it.
    e2e::TempFolder folder;
    std::unique_ptr<e2e::DriverProcess> game;
};

TEST_F(TutorialRun, AFreshInstallIsLedThroughTheFirstPurchaseFlightAndUpgrade) {
    Launch();
    ReachGame();
    EXPECT_FALSE(Active(kSamplePanel));  // the guided hint comes first

    // One row of the walk: act runs first, then the hints are compared with shown, then check
    // looks at further state. The check defaults to doing nothing, so a row may leave it out.
    struct Step {
        const char* what;
        std::function<void()> act;
        Names shown;
        std::function<void()> check = [] {};
    };
    // Each row starts from the state the row before it left in the same process, so rows can't be
    // reordered or dropped on their own.
    const Step steps[] = {
        {"start", [] {}, {"TutoText1", "TutoHand1"},
         [&] {
             EXPECT_EQ(Node("Canvas/GamePanel/CoinPanel/Amount/Text")["text"], "700");
             EXPECT_EQ(StoredInt("money"), 0);
         }},
        {"buy panel", [&] { Click("ProgressRunning.AddPlane"); }, {"TutoText2", "TutoHand2"}},
        {"plane bought", [&] { Click("PlaneMarket.LevelOne"); }, {"TutoText3"},
         [&] {
             // 700 was shown at the start and 200 is left, so the purchase took 500.
             EXPECT_EQ(StoredInt("money"), 200);
             EXPECT_EQ(StoredInt("Tuto"), 1);
         }},
        {"plane sent",
         [&] {
             Click("ItemPlane.StartLocations");
             Click("ItemButton.StartGo");
         },
         {"TutoText4"}, [&] { EXPECT_EQ(StoredInt("Tuto2"), 1); }},
        {"plane landed",
         [&] {
             // Waits up to 60 s of game time but stops as soon as the landing hint shows. If it
             // never does, the comparison of hints after this step fails.
             for (int i = 0; i < 120 && !Active(HintPath("TutoText5")); ++i) Advance(0.5);
         },
         {"TutoText5", "TutoHand4"}},
        {"zoom hint",
         [&] {
             Click("ItemPlane.CollectMoney");
             Advance(3.3);
         },
         {"TutoTextZoom", "TutoHandZoom"}},
        {"upgrade stage", [&] { Advance(3.0); }, {},
         [&] {
             EXPECT_TRUE(Node("Canvas/GamePanel/Fleet/Header/AddPlane")["activeInHierarchy"] == true);
             EXPECT_TRUE(Active(kSamplePanel));
         }},
        {"free hint dismissed",
         [&] {
             Click("TutorialSample.KillTutorial");
             Advance(0.5);
         },
         {},
         [&] {
             EXPECT_FALSE(Active(kSamplePanel));
             EXPECT_EQ(StoredInt("tutorial-sample"), 1);
         }},
        {"upgrade prompt",
         [&] {
             Send(R"({"cmd":"key","key":"M"})");
             Advance(0.5);
         },
         {"TutoHand5", "Blackscreen"}, [&] { EXPECT_TRUE(Active("Canvas/GamePanel/Upgrade")); }},
        {"hangar opened", [&] { Click("HangarManager.OpenHangar"); }, {"TutoHand6", "BlackscreenUpgrade"}},
        {"hangar held", [&] { Click("HangarManager.CloseHangar"); }, {"TutoHand6", "BlackscreenUpgrade"},
         [&] { EXPECT_EQ(StoredInt("hangar"), 1); }},
        {"part bought", [&] { Click("HangarManager.BuyWings"); }, {"TutoHand7", "BlackscreenUpgrade"}},
        {"hangar closed", [&] { Click("HangarManager.CloseHangar"); }, {},
         [&] {
             // The same click left this at 1 two rows earlier; it closes the hangar only now that
             // a part has been bought.
             EXPECT_EQ(StoredInt("hangar"), 0);
             EXPECT_TRUE(Active("Canvas/GamePanel/Upgrade"));
         }},
    };
    for (const Step& step : steps) {
        // Names the row in each failure reported from its act, comparison or check.
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(ShownHints(), step.shown);
        step.check();
    }
    Quit();

    Launch();
    ReachGame();
    EXPECT_EQ(ShownHints(), Names{});
    EXPECT_FALSE(Active(kSamplePanel));
    EXPECT_TRUE(Active("Canvas/GamePanel/Upgrade"));
    Quit();
}

}  // namespace
