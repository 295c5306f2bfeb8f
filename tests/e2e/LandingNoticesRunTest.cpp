// End-to-end: planes that land while the game is in the background are told in one notice per
// batch, which a driven run records in the outside-service log; switched off, nothing is told.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

using nlohmann::json;

class LandingNoticesRun : public e2e::GameRun {
protected:
    void SendAPlane() {
        Send({{"cmd", "store.set"}, {"key", "money"}, {"type", "int"}, {"value", 700}});
        ReachGame();
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        Advance(0.5);
        Click("ItemPlane.StartLocations");
        Click("ItemButton.StartGo");
        Advance(3.0);  // a time save, after which a pause rebuilds the world
    }
    // In the background for `seconds`, in steps as a window's event waits would come.
    void AwayFor(double seconds) {
        Send({{"cmd", "pause"}});
        Advance(seconds, 0.5);
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> titles;
        for (const json& call : Calls("notifier", "Show")) titles.push_back(call.value("title", ""));
        return titles;
    }
};

TEST_F(LandingNoticesRun, APlaneLandingInTheBackgroundIsToldOnceAndAgainAfterItsNextTrip) {
    Start();
    SendAPlane();
    ASSERT_TRUE(Notices().empty());
    AwayFor(200.0);  // the first trip is far shorter
    std::vector<std::string> told = Notices();
    ASSERT_EQ(told.size(), 1u) << folder.StderrText();
    EXPECT_TRUE(std::regex_match(told[0], std::regex("1 plane landed: [1-9][0-9]* coins waiting"))) << told[0];
    AwayFor(100.0);
    EXPECT_EQ(Notices().size(), 1u) << "one notice per batch, however long the pause";

    // Back, the world is rebuilt from the store and the plane lands there; sent on and put away
    // again, it is told again.
    Send({{"cmd", "resume"}});
    Advance(3.0);
    Click("ItemPlane.CollectMoney");
    Advance(2.0);  // the coins fly to the counter
    Click("ItemPlane.StartLocations");
    Click("ItemButton.StartGo");
    Advance(3.0);
    AwayFor(200.0);
    EXPECT_EQ(Notices().size(), 2u) << folder.StderrText();
    Quit();
}

TEST_F(LandingNoticesRun, WithLandingNoticesSwitchedOffNothingIsTold) {
    Start();
    Send({{"cmd", "store.set"}, {"key", "landing-notices"}, {"type", "int"}, {"value", 0}});
    SendAPlane();
    AwayFor(200.0);
    EXPECT_TRUE(Notices().empty());
    Quit();
}

}  // namespace
