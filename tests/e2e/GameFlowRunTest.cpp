// End-to-end: the real executable opens the start scene, the loading scene after the intro and "Game" in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"
#include "publisher/ScopedLocale.h"

namespace {

using nlohmann::json;

// Steps a fresh game from the start scene through loading to the game scene, asking for the scene
// between 50 ms advances and adding up the time spent in loading.
std::string SceneOf(e2e::DriverProcess& game) { return game.Send(R"({"cmd":"scene"})").at("scene"); }

TEST(GameFlowRun, AFreshDataFolderReachesTheGameAbout19SecondsAfterLoading) {
    const publisher::test::ScopedLocale noCountry("C.UTF-8");  // not asked for consent
    e2e::TempFolder folder;
    e2e::DriverProcess game({"--driver", "--headless", "--data-dir", folder.path.string(), "--country-host", e2e::ClosedLoopbackHost()},
                            folder.Stderr());
    EXPECT_EQ(SceneOf(game), "Start");
    double waited = 0;
    while (SceneOf(game) != "Loading" && waited < 5) {
        game.Send(R"({"cmd":"advance","seconds":0.05,"dt":0.01})");
        waited += 0.05;
    }
    ASSERT_EQ(SceneOf(game), "Loading") << folder.StderrText();
    // Counting starts at the first poll that saw "Loading", which may come up to one step after
    // the scene opened. 38 steps make about 1.9, inside the bounds of 1.85 and 2.0.
    double loading = 0;
    while (SceneOf(game) != "Game" && loading < 5) {
        game.Send(R"({"cmd":"advance","seconds":0.05,"dt":0.01})");
        loading += 0.05;
    }
    EXPECT_EQ(SceneOf(game), "Game");
    EXPECT_GE(loading, 1.85);
    EXPECT_LE(loading, 2.0);
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
