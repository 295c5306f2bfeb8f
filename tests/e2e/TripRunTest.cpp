// End-to-end: the real executable from a fresh data folder buys a plane, sends it, lands it and
// collects its earnings; the store then holds the paid money and no earnings left.
#include <gtest/gtest.h>

#include <string>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

// The fixture's constructor starts the game, so a test can send commands at once and has one
// process for its whole life. Helpers build JSON lines by joining strings, so keys and handlers
// must not contain quotes or backslashes. Progress is read back from the store with StoredInt, not
// from the screen.
class TripRun : public ::testing::Test {
protected:
    TripRun()
        : game({"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "7", "--country-host",
                e2e::ClosedLoopbackHost()},
               folder.Stderr()) {}

    json Send(const std::string& line) {
        json reply = game.Send(line);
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
        return reply.contains("value") ? reply["value"].get<int>() : 0;
    }
    void ReachGame() {
        // Polls for at most 200 steps of 0.1, or 20 driven seconds.
        for (int i = 0; i < 200 && Send(R"({"cmd":"scene"})")["scene"] != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Game");
        Advance(1.5);  // the cover lifts
    }

    // Must stay above game: the constructor reads its path to start the process, and it is
    // destroyed after game.
    e2e::TempFolder folder;
    e2e::DriverProcess game;
};

TEST_F(TripRun, APlaneBoughtSentAndLandedPaysItsTripIntoTheStoredMoney) {
    Send(R"({"cmd":"store.set","key":"money","type":"int","value":700})");
    ReachGame();
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    EXPECT_EQ(StoredInt("money"), 200);
    Advance(0.5);
    Click("ItemPlane.StartLocations");
    Click("ItemButton.StartGo");
    int earned = 0;
    // Looks once per driven second, up to 300, and stops at the first earnings stored.
    for (int i = 0; i < 300 && earned == 0; ++i) {
        Advance(1.0);
        earned = StoredInt("takemoney1");
    }
    ASSERT_GT(earned, 0) << folder.StderrText();
    Click("ItemPlane.CollectMoney");
    Advance(2.5);
    // The payout is read, not fixed: if 40 were earned, 240 is expected.
    EXPECT_EQ(StoredInt("money"), 200 + earned);
    EXPECT_EQ(StoredInt("takemoney1"), 0);
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
