// End-to-end: the real executable and the data folder it is given: a second copy started on a
// folder a running copy uses, a copy killed mid-run, the leftovers of an interrupted record write,
// and a folder that is a file. The running copy's session is never disturbed, a killed copy never
// blocks the next start, and nothing is kept anywhere the player did not ask.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class DataFolderRun : public ::testing::Test {
protected:
    std::vector<std::string> Args(const fs::path& dataDir) const {
        return {"--headless", "--data-dir", dataDir.string(), "--seed", "5", "--country-host", e2e::ClosedLoopbackHost()};
    }
    void Start() {
        std::vector<std::string> args = Args(folder.path);
        args.insert(args.begin(), "--driver");
        game = std::make_unique<e2e::DriverProcess>(args, folder.Stderr());
    }
    json Send(const std::string& line) {
        json reply = game->Send(line);
        EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump() << "\n" << folder.StderrText();
        return reply;
    }
    void Advance(double seconds) { Send(R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + R"(,"dt":0.02})"); }
    void ReachGame() {
        for (int i = 0; i < 200 && Send(R"({"cmd":"scene"})")["scene"] != "Game"; ++i) Advance(0.1);
        ASSERT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Game");
        Advance(1.5);
    }
    void SetMoney(int value) {
        Send(R"({"cmd":"store.set","key":"money","type":"int","value":)" + std::to_string(value) + "}");
    }
    int Money() { return Send(R"({"cmd":"store.get","key":"money"})")["value"]; }
    void Quit() {
        Send(R"({"cmd":"quit"})");
        EXPECT_EQ(game->Wait(), 0) << folder.StderrText();
        game.reset();
    }

    static std::string Text(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static long LinesWith(const std::string& text, const std::string& fragment) {
        std::istringstream lines(text);
        long found = 0;
        for (std::string line; std::getline(lines, line);) found += line.find(fragment) != std::string::npos;
        return found;
    }

    e2e::TempFolder folder;
    std::unique_ptr<e2e::DriverProcess> game;
};

class SecondCopy : public DataFolderRun, public ::testing::WithParamInterface<bool> {};

// The second copy would read the store the first one writes and play a game of its own that is
// then lost: it says why it stops, and touches nothing of the first one's.
TEST_P(SecondCopy, SaysInOneLineThatTheGameRunsThereAndExitsNonZeroLeavingTheFirstAsItWas) {
    Start();
    ReachGame();
    SetMoney(4321);
    Advance(3.0);
    std::vector<std::string> args = Args(folder.path);
    if (GetParam()) args.insert(args.begin(), "--driver");
    const fs::path secondErr = folder.path / "second-stderr.txt";
    std::string out;
    EXPECT_EQ(e2e::DriverProcess::RunToExit(args, secondErr, &out), 3) << Text(secondErr);
    const std::string said = Text(secondErr);
    const std::string line = "the game is already running in the data folder [" + folder.path.string() + "]";
    EXPECT_EQ(LinesWith(said, line), 1) << said;
    EXPECT_EQ(out, "");

    Advance(1.0);
    EXPECT_EQ(Money(), 4321);
    Quit();
    EXPECT_EQ(LinesWith(Text(folder.path / "skyroutes.log"), line), 1);
    Start();
    ReachGame();
    EXPECT_EQ(Money(), 4321);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(DataFolderRun, SecondCopy, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Driven" : "Headless"; });

// The disk is full from the start (for the game, no file may grow): the saved game is played,
// the player is told, nothing on disk is lost, and once there is room the next timed save lands.
TEST_F(DataFolderRun, OnAFullDiskTheSavedGameIsPlayedAndItsProgressSavedOnceThereIsRoom) {
    Start();
    ReachGame();
    SetMoney(4321);
    Quit();

    rlimit room{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &room), 0);
    rlimit none = room;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    Start();  // the game keeps the limit it starts with
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);
    ReachGame();
    EXPECT_EQ(Money(), 4321) << Send(R"({"cmd":"log"})").dump();
    bool told = false;
    const json texts = Send(R"({"cmd":"texts"})")["texts"];
    for (const json& text : texts) told = told || text["text"] == "Progress cannot be saved right now";
    EXPECT_TRUE(told);
    SetMoney(5000);
    Advance(3.0);

    ASSERT_EQ(prlimit(game->Pid(), RLIMIT_FSIZE, &room, nullptr), 0);
    Advance(3.0);
    kill(game->Pid(), SIGKILL);  // no saving on the way out: only the timed save can have landed it
    game->Wait();
    game.reset();
    Start();
    ReachGame();
    EXPECT_EQ(Money(), 5000);
    Quit();
}

TEST_F(DataFolderRun, ACopyKilledMidRunLeavesNothingThatBlocksTheNextStart) {
    Start();
    ReachGame();
    SetMoney(555);
    Advance(3.0);
    kill(game->Pid(), SIGKILL);
    game->Wait();
    game.reset();
    Start();
    ReachGame();
    EXPECT_EQ(Money(), 555);
    Quit();
    EXPECT_EQ(folder.StderrText().find("already running"), std::string::npos) << folder.StderrText();
}

TEST_F(DataFolderRun, TheLeftoverOfAnInterruptedRecordWriteIsGoneAfterTheNextStart) {
    const fs::path leftover = folder.path / ".Pelora.CMP.TCData.tmp-99999-0";
    std::ofstream(leftover) << R"({ "IsAlreadyAsked": tr)";
    Start();
    ReachGame();
    Quit();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(LinesWith(Text(folder.path / "skyroutes.log"), "[.Pelora.CMP.TCData.tmp-99999-0] left by an interrupted write"), 1);
}

TEST_F(DataFolderRun, ADataFolderThatIsAFileIsRefusedWithAClearErrorAndNothingIsSaved) {
    const fs::path file = folder.path / "not-a-folder";
    std::ofstream(file) << "mine";
    std::string out;
    EXPECT_EQ(e2e::DriverProcess::RunToExit(Args(file), folder.Stderr(), &out), 2) << folder.StderrText();
    const std::string said = folder.StderrText();
    EXPECT_NE(said.find("skyroutes: --data-dir [" + file.string() + "] is not a folder"), std::string::npos) << said;
    EXPECT_EQ(Text(file), "mine");
    EXPECT_EQ(said.find("using ["), std::string::npos) << said;
}

}  // namespace
