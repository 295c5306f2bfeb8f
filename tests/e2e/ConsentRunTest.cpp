// End-to-end: a fresh install in Germany with no country service is asked for consent, accepts,
// sees the intro and reaches the game; the next launch is not asked again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"
#include "publisher/ScopedLocale.h"

namespace {

using nlohmann::json;

// Drives one game process through the consent question, the intro and the loading scene, then
// starts a second process on the same data folder to check that the answer was kept. Each step is
// a JSON line sent to the process, and the helpers turn the replies into a yes or no or a waiting
// time. The saved record is read between the two runs, once the first process has ended, so that
// it is final and the folder is free again.
constexpr const char* kAccept = "GDPRView.AcceptWelcomePageButtonPressed";

std::vector<std::string> Args(const e2e::TempFolder& folder, const std::string& countryHost) {
    return {"--driver", "--headless", "--data-dir", folder.path.string(), "--seed", "3", "--country-host", countryHost};
}

// A file that cannot be opened gives an empty string, which json::parse then rejects with an
// exception, so a missing record still fails the test.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SceneOf(e2e::DriverProcess& game) { return game.Send(R"({"cmd":"scene"})").at("scene"); }

bool HasButton(e2e::DriverProcess& game, const std::string& handler) {
    const json reply = game.Send(R"({"cmd":"buttons"})");
    for (const auto& button : reply.at("buttons"))
        for (const auto& name : button.at("handlers"))
            if (name == handler) return true;
    return false;
}

bool Logged(const json& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(), [&](const json& line) { return line.get<std::string>().find(fragment) != std::string::npos; });
}

// Advances in steps of 50 ms until the scene is `name`; the seconds that took.
double SecondsUntilScene(e2e::DriverProcess& game, const std::string& name, double limit) {
    double waited = 0;
    // The scene is asked for before each step, so a scene already open costs 0 seconds. Running
    // out of time is not reported here: callers ask for the scene again afterwards.
    while (SceneOf(game) != name && waited < limit) {
        game.Send(R"({"cmd":"advance","seconds":0.05,"dt":0.01})");
        waited += 0.05;
    }
    return waited;
}

TEST(ConsentRun, AFreshInstallInGermanyIsAskedAcceptsSeesTheIntroAndReachesTheGame) {
    // Must outlive both launches: with the country service refusing connections, the region comes
    // from the system.
    const publisher::test::ScopedLocale germany("de_DE.UTF-8");
    e2e::TempFolder folder;
    const std::string countryHost = e2e::ClosedLoopbackHost();
    {
        e2e::DriverProcess game(Args(folder, countryHost), folder.Stderr());
        game.Send(R"({"cmd":"advance","seconds":0.5})");
        ASSERT_TRUE(HasButton(game, kAccept)) << folder.StderrText();
        EXPECT_TRUE(Logged(game.Send(R"({"cmd":"log"})").at("lines"), "Couldn't fetch the country IP, using system region"));
        game.Send(R"({"cmd":"advance","seconds":3})");
        EXPECT_EQ(SceneOf(game), "Start");  // the question holds the start-up
        EXPECT_EQ(game.Send(R"({"cmd":"node","path":"Intro"})").at("activeInHierarchy"), false);

        EXPECT_EQ(game.Send(R"({"cmd":"click","handler":"GDPRView.AcceptWelcomePageButtonPressed"})").at("ok"), true);
        game.Send(R"({"cmd":"advance","seconds":0.1})");
        EXPECT_EQ(game.Send(R"({"cmd":"node","path":"Intro"})").at("activeInHierarchy"), true);
        EXPECT_FALSE(HasButton(game, kAccept));
        const json vendors = game.Send(R"({"cmd":"store.get","key":"IABConsent_ParsedVendorConsents"})");
        EXPECT_NE(vendors.at("value").get<std::string>().find("1148 1,"), std::string::npos) << vendors;

        // The 0.1 is the advance already made since the click. With 78 further steps of 0.05 the
        // sum is about 4.0, inside the bounds of 3.95 and 4.2.
        const double intro = 0.1 + SecondsUntilScene(game, "Loading", 6);
        EXPECT_EQ(SceneOf(game), "Loading");
        EXPECT_GE(intro, 3.95);
        EXPECT_LE(intro, 4.2);
        SecondsUntilScene(game, "Game", 3);
        EXPECT_EQ(SceneOf(game), "Game");

        bool reported = false;
        const json services = game.Send(R"({"cmd":"services"})");
        // A call without a "dropped" field is read as dropped, so only an event explicitly marked
        // as not dropped counts.
        for (const auto& call : services.at("calls"))
            reported = reported || (call.value("call", "") == "TrackEvent" && call.value("eventToken", "") == "simconsent" &&
                                    call.value("dropped", true) == false);
        EXPECT_TRUE(reported);
        EXPECT_EQ(game.Send(R"({"cmd":"quit"})").at("ok"), true);
        EXPECT_EQ(game.Wait(), 0) << folder.StderrText();
    }
    const auto record = json::parse(ReadFile(folder.path / "Pelora.CMP.TCData"));
    EXPECT_EQ(record.at("IsAlreadyAsked"), true);
    EXPECT_EQ(record.at("eventStatus"), "useractioncomplete");

    e2e::DriverProcess again(Args(folder, countryHost), folder.Stderr());
    again.Send(R"({"cmd":"advance","seconds":0.5})");
    EXPECT_FALSE(HasButton(again, kAccept));
    EXPECT_FALSE(Logged(again.Send(R"({"cmd":"log"})").at("lines"), "Couldn't fetch the country IP"));
    EXPECT_EQ(again.Send(R"({"cmd":"node","path":"Intro"})").at("activeInHierarchy"), true);
    // No quit command is sent here: Wait closes the process's stdin, and that end of input alone
    // must lead to exit code 0.
    EXPECT_EQ(again.Wait(), 0) << folder.StderrText();
}

}  // namespace
