// End-to-end runs of the real executable: the placeholder scene driven through the automation
// interface across two launches on one data folder, the undriven headless run, and bad options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using e2e::TempFolder;
using nlohmann::json;

// Checks the executable from outside, through its replies, exit code, stderr and the files it
// leaves. The driven tests start the game with the arguments built here, talk to it in JSON lines,
// then start a second process with the same folder to see what was stored. The undriven tests use
// RunToExit, which hands back the exit code and fills a string with the standard output. Each
// test, and each bad-option case, has its own folder, so no state passes between them.
std::vector<std::string> DriverArgs(const TempFolder& folder) {
    return {"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "7", "--start-scene", "Placeholder"};
}

// Keeps the reply's order, so callers compare whole lists; at() throws on a missing field, which
// fails the test instead of giving an empty list.
std::vector<std::string> TextsOf(const json& reply) {
    std::vector<std::string> texts;
    for (const auto& entry : reply.at("texts")) texts.push_back(entry.at("text"));
    return texts;
}

TEST(PlaceholderRun, ATapIsStoredAndStillThereAfterARelaunch) {
    TempFolder folder;
    {
        // The inner scope ends this process before the second one opens the same folder.
        e2e::DriverProcess game(DriverArgs(folder), folder.Stderr());
        EXPECT_EQ(game.Send(R"({"cmd":"scene"})"), json({{"ok", true}, {"scene", "Placeholder"}}));

        const json buttons = game.Send(R"({"cmd":"buttons"})");
        // Fatal, because the next lines index the first button of a const reply.
        ASSERT_EQ(buttons.at("buttons").size(), 1u) << buttons;
        EXPECT_EQ(buttons["buttons"][0]["handler"], "Placeholder.Tap");
        EXPECT_EQ(buttons["buttons"][0]["texts"], json({"Taps: 0"}));

        EXPECT_EQ(game.Send(R"({"cmd":"click","handler":"Placeholder.Tap"})")["ok"], true);
        const json advanced = game.Send(R"({"cmd":"advance","seconds":0.5})");
        EXPECT_EQ(advanced["ok"], true);
        // Compared with a tolerance, since the clock is a floating-point value.
        EXPECT_NEAR(advanced["time"].get<double>(), 0.5, 1e-3);
        // The whole reply is compared, so a changed type or an extra field fails as well as a
        // wrong count.
        EXPECT_EQ(game.Send(R"({"cmd":"store.get","key":"taps"})"),
                  json({{"ok", true}, {"type", "int"}, {"value", 1}}));

        // A line that cannot be parsed and an unknown command both get an error reply, and neither
        // may end the game.
        EXPECT_EQ(game.Send("this is not json")["ok"], false);
        const json unknown = game.Send(R"({"cmd":"takeoff"})");
        EXPECT_EQ(unknown["error"], "unknown command \"takeoff\"");
        EXPECT_EQ(game.Send(R"({"cmd":"scene"})")["ok"], true);  // still alive and answering

        EXPECT_EQ(game.Send(R"({"cmd":"quit"})"), json({{"ok", true}}));
        EXPECT_EQ(game.Wait(), 0) << folder.StderrText();
        // Nothing may follow the reply to quit on standard output.
        EXPECT_EQ(game.RemainingOutput(), "");
    }
    e2e::DriverProcess again(DriverArgs(folder), folder.Stderr());
    EXPECT_EQ(again.Send(R"({"cmd":"store.get","key":"taps"})")["value"], 1);
    EXPECT_EQ(TextsOf(again.Send(R"({"cmd":"texts"})")), (std::vector<std::string>{"Skyroutes", "Taps: 1"}));
    EXPECT_EQ(again.Wait(), 0) << folder.StderrText();  // the end of input quits too
}

TEST(PlaceholderRun, AStoreWrittenByTheDriverIsSavedWhenTheAppIsPaused) {
    TempFolder folder;
    {
        e2e::DriverProcess game(DriverArgs(folder), folder.Stderr());
        ASSERT_EQ(game.Send(R"({"cmd":"store.set","key":"money","type":"int","value":700})")["ok"], true);
        // No quit is sent after this, because a normal exit might save the store too and hide
        // whether the pause did.
        ASSERT_EQ(game.Send(R"({"cmd":"pause"})")["ok"], true);
    }  // killed while paused, without another word, as a phone may do
    e2e::DriverProcess reader(DriverArgs(folder), folder.Stderr());
    EXPECT_EQ(reader.Send(R"({"cmd":"store.get","key":"money"})")["value"], 700);
}

TEST(HeadlessRun, WithoutTheDriverItRunsAndExitsCleanly) {
    TempFolder folder;
    std::string out;
    // The country host is a loopback address, so that lookup stays on this machine.
    const std::vector<std::string> args{"--headless", "--data-dir", folder.path.string(), "--country-host", "127.0.0.1:1"};
    EXPECT_EQ(e2e::DriverProcess::RunToExit(args, folder.Stderr(), &out), 0) << folder.StderrText();
    // Without the driver there are no replies to print, so standard output stays empty.
    EXPECT_EQ(out, "");
    EXPECT_TRUE(fs::exists(folder.path / "skyroutes.log"));
    EXPECT_TRUE(fs::exists(folder.path / "prefs.sqlite"));
}

TEST(CommandLine, BadOptionsExitWithTwoAndSayWhy) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--size", "540by960"}, "--size needs WIDTHxHEIGHT"},
        {{"--clock-offset=soon"}, "--clock-offset needs a number of seconds"},
        {{"--driver=yes"}, "--driver takes no value"},
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--headless", "--start-scene", "Moon"}, "no scene named \"Moon\""},
        {{"--after", "2"}, "--after needs --screenshot"},
        {{"--screenshot", "x.png", "--after", "-1"}, "--after needs seconds from 0 to 86400"},
        {{"--driver", "--screenshot", "x.png"}, "--screenshot does not go with --driver"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::vector<std::string> args{"--data-dir", folder.path.string()};
        // The case's options go last, so a lone "--seed" really ends the command line and has no
        // following word to take as its value.
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string out;
        EXPECT_EQ(e2e::DriverProcess::RunToExit(args, folder.Stderr(), &out), 2) << c.message;
        // Searched for as a part of stderr, so other text may stand around the message.
        EXPECT_NE(folder.StderrText().find(c.message), std::string::npos) << folder.StderrText();
        EXPECT_EQ(out, "") << c.message;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndExitsZero) {
    // Only holds stderr here; the folder is not passed to the game.
    TempFolder folder;
    std::string out;
    EXPECT_EQ(e2e::DriverProcess::RunToExit({"--help"}, folder.Stderr(), &out), 0);
    for (const char* option :
         {"--driver", "--headless", "--data-dir", "--seed", "--clock-offset", "--start-scene", "--size", "--screenshot",
          "--after",
           "--country-host"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

}  // namespace
