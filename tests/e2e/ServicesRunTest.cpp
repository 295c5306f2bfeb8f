// End-to-end: the stand-in services configured at launch with --services-config. A bad file stops
// the launch with its reason; an interstitial that fails to load is asked for again after the
// growing back-off and one that fails to show is reloaded at once; each fetch outcome of the remote
// configuration takes its own path through the start-up and the ad pacing; a device in an
// experiment reports it; custom remote keys are registered, and a custom key named like a built-in
// one stops the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GameRun.h"
#include "publisher/ScopedLocale.h"

namespace {

using nlohmann::json;

class ServicesRun : public e2e::GameRun {
protected:
    void StartWith(const json& config) { Start({"--services-config", File("services.json", config.dump())}); }

    // Driven seconds, in steps of `step`, until `done` holds; the limit when it never does.
    double SecondsUntil(const std::function<bool()>& done, double limit, double step = 0.1) {
        double waited = 0;
        while (!done() && waited < limit) {
            Advance(step);
            waited += step;
        }
        return waited;
    }
    int InterstitialCalls(const std::string& call) {
        int count = 0;
        for (const json& c : Calls("mediation", call)) count += c.value("format", "") == "interstitial";
        return count;
    }
    // The ad developer menu's request for an interstitial, as a game's would be.
    void AskForAnInterstitial() {
        Send({{"cmd", "key"}, {"key", "F9"}});
        Advance(0.1);
        Send({{"cmd", "click"}, {"handler", "AdDeveloperMenu.ShowInterstitial"}});
        Advance(0.1);
    }

    const publisher::test::ScopedLocale noConsentAsked{"C.UTF-8"};
};

TEST_F(ServicesRun, ABadConfigurationStopsTheLaunchWithOneLineNamingTheProblem) {
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {(folder.path / "absent.json").string(), "absent.json] not found"},
        {File("broken.json", R"({"ads": )"), "broken.json] not JSON: "},
        {File("range.json", R"({"ads": {"banner": {"fill": 2}}})"), "range.json] ads.banner.fill must be a number from 0 to 1"},
        {File("typo.json", R"({"remoteConfig": {"outcom": "failure"}})"), "typo.json] remoteConfig has no field 'outcom'"},
    };
    for (const auto& c : cases) {
        std::string out;
        const auto err = folder.path / "launch.txt";
        EXPECT_EQ(e2e::DriverProcess::RunToExit({"--headless", "--data-dir", folder.path.string(), "--services-config", c.file},
                                                err, &out),
                  2)
            << c.file;
        std::ifstream in(err);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(said.find("skyroutes: --services-config [" + folder.path.string() + "/"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// Three failed loads: each retry comes 2, 4 and 8 seconds after its failure, and the fourth load fills.
TEST_F(ServicesRun, AnInterstitialThatFailsToLoadIsAskedForAgainAfterTwoFourAndEightSecondsThenFills) {
    StartWith({{"ads", {{"interstitial", {{"fill", 1}, {"failLoads", 3}, {"loadError", "NetworkTimeout"}}}}}});
    SecondsUntil([&] { return InterstitialCalls("LoadFailed") == 1; }, 30);
    ASSERT_EQ(InterstitialCalls("LoadFailed"), 1) << folder.StderrText();
    for (const int delay : {2, 4, 8}) {
        const int loads = InterstitialCalls("Load");
        const double waited = SecondsUntil([&] { return InterstitialCalls("Load") > loads; }, 20);
        EXPECT_NEAR(waited, delay, 0.15) << "retry after " << delay << " s";
        EXPECT_TRUE(Logged("Load failed: NetworkTimeout\nRetrying in " + std::to_string(delay) + "s..."));
        if (delay < 8) SecondsUntil([&] { return InterstitialCalls("LoadFailed") > loads; }, 5);
    }
    SecondsUntil([&] { return Logged("Interstitial loaded"); }, 5);
    EXPECT_TRUE(Logged("Interstitial loaded"));
    EXPECT_EQ(CountLogged("Interstitial failed to load with error code: NetworkTimeout"), 3);
    EXPECT_EQ(InterstitialCalls("LoadFailed"), 3);
    Quit();
}

// The failed fetch leaves the grace time at zero, so the interstitial may show; its first display
// fails and it is loaded again at once, then shown.
TEST_F(ServicesRun, AnInterstitialThatFailsToShowIsLoadedAgainAtOnceAndShownNextTime) {
    StartWith({{"ads", {{"interstitial", {{"fill", 1}, {"failDisplays", 1}}}}}, {"remoteConfig", {{"outcome", "failure"}}}});
    ReachGame();
    SecondsUntil([&] { return Logged("Interstitial loaded"); }, 10);
    ASSERT_TRUE(Logged("Interstitial loaded")) << folder.StderrText();
    const int loads = InterstitialCalls("Load");
    AskForAnInterstitial();
    EXPECT_TRUE(Logged("Interstitial failed to display with error code: AdDisplayFailed"));
    EXPECT_EQ(InterstitialCalls("Load"), loads + 1);
    SecondsUntil([&] { return CountLogged("Interstitial loaded") == 2; }, 10);
    Send({{"cmd", "click"}, {"handler", "AdDeveloperMenu.ShowInterstitial"}});
    Advance(0.1);
    EXPECT_TRUE(Logged("Showing Interstitial"));
    Send({{"cmd", "click"}, {"handler", "SimulatedAdMediation.CloseShownAd"}});
    Advance(0.1);
    EXPECT_TRUE(Logged("Interstitial dismissed"));
    Quit();
}

struct FetchCase {
    const char* outcome;
    std::vector<const char*> logged;
    bool valuesArrive;  // the values are copied, the grace time holds interstitials back and the report runs
};
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.outcome; }

class RemoteFetchRun : public ServicesRun, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(RemoteFetchRun, EachOutcomeTakesItsOwnPathThroughTheStartUpAndTheAdPacing) {
    const FetchCase& c = GetParam();
    StartWith({{"remoteConfig", {{"outcome", c.outcome}}}});
    ReachGame();
    Advance(7);  // past the test report's six seconds
    for (const char* line : c.logged) EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(Logged("Remote data loaded and ready"), c.valuesArrive);
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Pelora_SDK_version_1.3.2"), c.valuesArrive ? 1 : 0);
    AskForAnInterstitial();
    EXPECT_TRUE(Logged(c.valuesArrive ? "is CanShow Interstital - False" : "is CanShow Interstital - True"));
    Quit();
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteFetchRun,
    ::testing::Values(FetchCase{"success", {"Fetch completed successfully!"}, true},
                      FetchCase{"failure", {"Fetch encountered an error.", "Fetch failed for unknown reason"}, false},
                      FetchCase{"throttled", {"Fetch encountered an error.", "Fetch throttled until "}, false},
                      FetchCase{"cancelled", {"Fetch canceled."}, false}));

TEST_F(ServicesRun, ADeviceInAnExperimentReportsItsTestValuesAndAGraceParameterCountsAsNotTested) {
    const struct {
        const char* parameter;
        bool tested;
    } cases[] = {{"cooldown", true}, {"grace", false}};
    for (const auto& c : cases) {
        StartWith({{"remoteConfig",
                    {{"values", {{"test_name", "pacing_b"}, {"test_id", "17"}, {"test_parameter", c.parameter},
                                 {"is_baseline", false}, {"test_value", 2.5}}}}}});
        ReachGame();
        Advance(7);
        const std::vector<std::string> events = AnalyticsEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "test_tested"), c.tested ? 1 : 0) << c.parameter;
        EXPECT_EQ(std::count(events.begin(), events.end(), "test_not_tested"), c.tested ? 0 : 1) << c.parameter;
        std::vector<json> reports;
        for (const json& call : Calls("attribution", "TrackEvent"))
            if (call["eventToken"] == "simrctest") reports.push_back(call);
        ASSERT_EQ(reports.size(), c.tested ? 1u : 0u) << c.parameter;
        if (c.tested) {
            const json parameters = reports[0]["callbackParameters"];
            for (const json& expected : json::array({{"test_name", "pacing_b"}, {"test_id", "17"}, {"test_parameter", "cooldown"},
                                                     {"is_baseline", "False"}, {"test_value", "2.5"}}))
                EXPECT_NE(std::find(parameters.begin(), parameters.end(), expected), parameters.end()) << expected.dump();
        }
        Quit();
    }
}

TEST_F(ServicesRun, CustomRemoteKeysAreRegisteredAfterTheBuiltInOnesAndOneNamedLikeABuiltInKeyStopsTheChain) {
    StartWith({{"settings",
                {{"customRemoteConfig",
                  {{"stringValues", {{{"valueName", "welcome_banner"}, {"defaultValue", "hello"}}}},
                   {"numberValues", {{{"valueName", "coin_bonus"}, {"defaultValue", 1.5}}}}}}}}});
    ReachGame();
    std::vector<json> registered = Calls("remoteConfig", "SetDefaults");
    ASSERT_EQ(registered.size(), 1u) << folder.StderrText();
    const json defaults = registered[0]["defaults"];
    ASSERT_GE(defaults.size(), 2u);
    EXPECT_EQ(defaults[defaults.size() - 2], json({{"key", "welcome_banner"}, {"value", "hello"}}));
    EXPECT_EQ(defaults.back(), json({{"key", "coin_bonus"}, {"value", 1.5}}));
    EXPECT_EQ(Calls("remoteConfig", "FetchAsync").size(), 1u);
    Quit();

    StartWith({{"settings", {{"customRemoteConfig", {{"booleanValues", {{{"valueName", "test_name"}, {"defaultValue", true}}}}}}}}});
    ReachGame();
    Advance(7);
    EXPECT_TRUE(Logged("RemoteConfigManager: the remote default [test_name] is defined twice, no defaults registered"));
    EXPECT_TRUE(Calls("remoteConfig", "SetDefaults").empty());
    EXPECT_FALSE(Logged("Fetching data..."));
    Quit();
}

}  // namespace
