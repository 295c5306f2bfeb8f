// End-to-end: the real executable started on a data folder holding a damaged store and a damaged
// consent record, and relaunched with its clock set back under a trip in the air. It reaches the
// game, sets the damaged files aside, keeps what it saves from then on, and never stretches the trip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Drives the real executable as a child process, sending it JSON commands one at a time and
// checking the replies. The temporary folder outlives each process, so a second Start sees what
// the first one saved, and that is how the tests relaunch the game. Start must come before any
// command, and Quit before the saved files are read or the game is started again.
class BadInputRun : public ::testing::Test {
protected:
    // The fixed seed keeps runs repeatable, and the country lookup is pointed at a closed loopback
    // port so that the result does not depend on a network.
    void Start(double clockOffset = 0.0) {
        game = std::make_unique<e2e::DriverProcess>(
            std::vector<std::string>{"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "11",
                                     "--clock-offset", std::to_string(clockOffset), "--country-host",
                                     e2e::ClosedLoopbackHost()},
            folder.Stderr());
    }
    // Waiting for exit code 0 ensures that the process has finished with its files before a test
    // reads them or relaunches.
    void Quit() {
        EXPECT_EQ(game->Send(R"({"cmd":"quit"})")["ok"], true);
        EXPECT_EQ(game->Wait(), 0) << folder.StderrText();
        game.reset();
    }
    json Send(const std::string& line) {
        json reply = game->Send(line);
        EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump() << "\n" << folder.StderrText();
        return reply;
    }
    // Game time moves in 0.02 s frames, so 0.2 s is ten frames.
    void Advance(double seconds) { Send(R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + R"(,"dt":0.02})"); }
    void Click(const std::string& handler) {
        Send(R"({"cmd":"click","handler":")" + handler + R"(","index":0})");
        Advance(0.2);
    }
    void SetInt(const std::string& key, int value) {
        Send(R"({"cmd":"store.set","key":")" + key + R"(","type":"int","value":)" + std::to_string(value) + "}");
    }
    json Get(const std::string& key) { return Send(R"({"cmd":"store.get","key":")" + key + R"("})"); }
    // Polls for at most 200 steps of 0.1 s, or 20 s of game time, then fails if the scene is still
    // another one.
    void ReachGame() {
        for (int i = 0; i < 200 && Send(R"({"cmd":"scene"})")["scene"] != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Game");
        Advance(1.5);  // the cover lifts
    }

    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the game starts.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::vector<fs::path> SetAside(const std::string& name) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path))
            if (entry.path().filename().string().starts_with(name + ".damaged-")) found.push_back(entry.path());
        return found;
    }

    // Declared before the process so that it is destroyed after it.
    e2e::TempFolder folder;
    std::unique_ptr<e2e::DriverProcess> game;
};

TEST_F(BadInputRun, DamagedStoreAndConsentFilesAreSetAsideAndTheGameKeepsWhatItSavesFromThen) {
    // The explicit length keeps the zero byte that ends SQLite's 16-byte header. The file
    // therefore begins like a real database and goes wrong only in the 5000 bytes after it.
    const std::string store = std::string("SQLite format 3\0", 16) + std::string(5000, '\x5a');
    const std::string record = "{ \"IsAlreadyAsked\": tr";
    WriteBytes(folder.path / "prefs.sqlite", store);
    WriteBytes(folder.path / "Pelora.CMP.TCData", record);
    Start();
    ReachGame();
    SetInt("money", 4321);
    Advance(1.0);
    Quit();
    const auto storeAside = SetAside("prefs.sqlite");
    const auto recordAside = SetAside("Pelora.CMP.TCData");
    ASSERT_EQ(storeAside.size(), 1u) << folder.StderrText();
    ASSERT_EQ(recordAside.size(), 1u) << folder.StderrText();
    EXPECT_EQ(ReadBytes(storeAside[0]), store);
    EXPECT_EQ(ReadBytes(recordAside[0]), record);
    EXPECT_NE(ReadBytes(folder.path / "skyroutes.log").find("set aside as prefs.sqlite.damaged-"), std::string::npos);

    Start();
    ReachGame();
    EXPECT_EQ(Get("money")["value"], 4321);
    Quit();
    // Still one: the store written after the damage opened normally and was not set aside in its
    // turn.
    EXPECT_EQ(SetAside("prefs.sqlite").size(), 1u);
}

TEST_F(BadInputRun, ARelaunchWithTheClockSetBackLandsATripWhenItsSavedTimeRunsOutAndPaysItOnce) {
    Start();
    // Set before the game scene is reached, so that it loads with these values in the store.
    SetInt("money", 700);
    SetInt("Tuto", 1);
    SetInt("sp1", 5);  // a slow plane, so that its trip outlasts the relaunch
    ReachGame();
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    Advance(0.5);
    Click("ItemPlane.StartLocations");
    Click("ItemButton.StartGo");
    Advance(3.0);  // a time save
    const int destination = Get("TargetList_0")["value"];
    const double left = Get("savefaketime" + std::to_string(destination))["value"];
    const int money = Get("money")["value"];
    // Reaching the game after the relaunch uses up trip time, at least 1.5 s for the cover alone,
    // and the trip must still be in the air then.
    ASSERT_GT(left, 5.0) << folder.StderrText();
    Quit();

    Start(-3600.0);
    ReachGame();
    EXPECT_EQ(Get("OrderList_Count")["value"], 1);
    // With the clock 3600 s back, time left worked out from the clock alone could grow by an hour;
    // it may not exceed what was saved.
    EXPECT_LE(Get("savefaketime" + std::to_string(destination))["value"].get<double>(), left);
    Advance(left + 2.0);
    EXPECT_EQ(Get("OrderList_Count")["value"], 0);
    const int earned = Get("takemoney1")["value"];
    EXPECT_GT(earned, 0);
    Advance(10.0);
    // Ten more seconds must not pay again, and the unchanged money shows that the earnings wait
    // apart from the balance.
    EXPECT_EQ(Get("takemoney1")["value"], earned);
    EXPECT_EQ(Get("money")["value"], money);
    Quit();
}

}  // namespace
