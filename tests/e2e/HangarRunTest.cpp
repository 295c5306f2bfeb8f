// End-to-end: the real executable opens the hangar on a bought plane, buys a wing upgrade and
// closes the hangar; a second launch on the same data folder shows the same level and speed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

// Each step is one JSON line sent to the running game, and apart from Launch and Quit the helpers
// all go through Send, which records a failure unless the reply says ok. Click also advances the
// game a little, so the next check sees the effect. Launch has to come first, and Quit before
// another Launch, because both runs use one folder.
class HangarRun : public ::testing::Test {
protected:
    void Launch() {
        // The new process is built before the old pointer is released, so the earlier game must
        // have quit already, or two would use the folder at once.
        game = std::make_unique<e2e::DriverProcess>(
            std::vector<std::string>{"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "7",
                                     "--country-host", e2e::ClosedLoopbackHost()},
            folder.Stderr());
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
    int StoredInt(const std::string& key) {
        const json reply = Send(R"({"cmd":"store.get","key":")" + key + R"("})");
        // A missing key reads as 0, just like a stored 0; the check comes first because a const
        // json must not be indexed by an absent key.
        return reply.contains("value") ? reply["value"].get<int>() : 0;
    }
    std::string TextAt(const std::string& path) {
        const json reply = Send(R"({"cmd":"node","path":")" + path + R"("})");
        return reply["text"].is_string() ? reply["text"].get<std::string>() : "";
    }
    void ReachGame() {
        for (int i = 0; i < 200 && Send(R"({"cmd":"scene"})")["scene"] != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Game");
        Advance(1.5);  // the cover lifts
    }
    void Quit() {
        EXPECT_EQ(game->Send(R"({"cmd":"quit"})")["ok"], true);
        EXPECT_EQ(game->Wait(), 0);
    }

    static constexpr const char* kWingLevel = "Canvas/HangarPanel/Wings/Level/Label";
    e2e::TempFolder folder;
    std::unique_ptr<e2e::DriverProcess> game;
};

TEST_F(HangarRun, AWingUpgradeBoughtInTheHangarIsKeptAcrossARelaunch) {
    Launch();
    Send(R"({"cmd":"store.set","key":"money","type":"int","value":700})");
    Send(R"({"cmd":"store.set","key":"Tuto","type":"int","value":1})");  // past the guided tutorial
    ReachGame();
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    Advance(0.5);
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(StoredInt("hangar"), 1);
    EXPECT_EQ(TextAt(kWingLevel), "LEVEL 1");
    Click("HangarManager.BuyWings");
    EXPECT_EQ(TextAt(kWingLevel), "LEVEL 2");
    Click("HangarManager.CloseHangar");
    EXPECT_EQ(StoredInt("hangar"), 0);
    // 700 less 500 for the plane and 90 for the wings.
    EXPECT_EQ(StoredInt("money"), 110);
    Quit();

    Launch();
    ReachGame();
    Advance(0.5);
    // The stored number is not the shown level: 5 here goes with LEVEL 2 on the label.
    EXPECT_EQ(StoredInt("wingLevel1"), 5);
    EXPECT_EQ(StoredInt("sp1"), 63);
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(TextAt(kWingLevel), "LEVEL 2");
    Quit();
}

}  // namespace
