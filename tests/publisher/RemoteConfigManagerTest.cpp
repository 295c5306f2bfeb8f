// The remote-configuration bootstrap: defaults, fetch outcomes, the copy into RemoteConfigValues,
// the once-only announcement, messaging, and the test report six seconds later.
#include "publisher/config/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "PublisherTest.h"
#include "publisher/config/LocaleNumber.h"
#include "publisher/services/SimulatedAnalytics.h"
#include "publisher/services/SimulatedAttribution.h"
#include "publisher/services/SimulatedMessaging.h"
#include "publisher/services/SimulatedRemoteConfig.h"

namespace publisher::test {
namespace {

using nlohmann::json;

// Starts a RemoteConfigManager over simulated services and follows its chain: dependency check,
// registration of defaults, fetch, copy into RemoteConfigValues, announcement and, with a token
// set, a delayed report. The steps finish asynchronously, so a test runs frames until a log line
// or a recorded service call appears and only then checks the rest. Settings, handlers and service
// states have to be in place before StartManager. The base fixture puts the class-wide values back
// to zero, so a zero afterwards means that nothing was copied. Fetch outcomes over HTTP and report
// contents are tested from tables.
class RemoteConfig : public PublisherTest {
protected:
    // Analytics on, values from a shipped asset holding `remote`.
    static PeloraSDKSettings WithRemote(const json& remote) {
        // The asset path here and the one in remoteConfigAsset must stay the same, or the fetch
        // would not find these values.
        WriteAsset("PeloraSDK/RemoteConfig", remote.dump());
        PeloraSDKSettings settings = Off();
        settings.Analytics = true;
        settings.remoteConfigAsset = "PeloraSDK/RemoteConfig";
        return settings;
    }

    RemoteConfigManager& StartManager(const PeloraSDKSettings& settings) {
        UseSettings(settings);
        RemoteConfigManager& manager = scene().CreateNode("SDK").AddComponent<RemoteConfigManager>();
        Step();
        return manager;
    }

    // The fragment stops before the time, which differs on each run. Tests read RemoteConfigValues
    // right after this returns, so they rely on the copy being finished when the line is logged.
    bool WaitForValues() { return StepUntil([&] { return Logged("Remote data loaded and ready (last fetch time "); }); }

    // Takes the first registration; with none recorded the result is an empty array, so the
    // helpers below find no keys instead of failing on a missing element. Calls keeps what it has
    // collected, so asking repeatedly is fine.
    json Defaults() {
        const auto registered = Calls("remoteConfig", "SetDefaults");
        return registered.empty() ? json::array() : registered[0]["defaults"];
    }
    // The defaults are recorded as an array, which is why the order of registration can be
    // compared.
    std::vector<std::string> DefaultKeys() {
        std::vector<std::string> keys;
        for (const auto& d : Defaults()) keys.push_back(d["key"]);
        return keys;
    }
    // An unregistered key gives a JSON null, which equals neither false nor 0, so a missing
    // default cannot pass for one of those values.
    json DefaultOf(const std::string& key) {
        for (const auto& d : Defaults())
            if (d["key"] == key) return d["value"];
        return nullptr;
    }
};

TEST_F(RemoteConfig, DefaultsAreRegisteredInOrderAndTheFetchedValuesReachRemoteConfigValues) {
    // Each remote value differs from the default set below, so a match proves that it came from
    // the fetch. Some arrive as strings on purpose, to cover the conversion to a number and to a
    // flag.
    PeloraSDKSettings settings = WithRemote({{"int_ftue_grace_time", 45}, {"int_ftue_grace_level", "3.7"}, {"int_sessions_grace", 4},
                                             {"cooldown_between_INTs", 25}, {"cooldown_after_RVs", 12.5}, {"show_int_if_fail", true},
                                             {"int_in_stage", "1"}});
    settings.int_sessions_grace = 1;
    settings.cooldown_between_INTs = 10;
    settings.cooldown_after_RVs = 5;
    settings.show_int_if_fail = true;  // carried, but the default is false regardless
    // Without this switch and the one for the grace time, the two grace keys would be neither
    // registered nor read.
    settings.isIntGraceLevel = true;
    settings.int_ftue_grace_level = 2;
    settings.isIntGraceTime = true;
    settings.int_ftue_grace_time = 30;
    // The custom entries are given as texts, flags and numbers, and follow the built-in keys in
    // that order. 1.5 is exact in binary, so the float still equals the double it is compared with
    // below.
    settings.customRemoteConfig = CustomRemoteConfigModel{{{"greeting", "hi"}}, {{"snow", true}}, {{"speed", 1.5f}}};
    int announced = 0;
    RemoteConfigManager::OnRemoteConfigValuesReceived.Add([&] { ++announced; });

    StartManager(settings);
    ASSERT_TRUE(WaitForValues());

    EXPECT_EQ(DefaultKeys(), (std::vector<std::string>{"int_sessions_grace", "cooldown_between_INTs", "cooldown_after_RVs",
                                                       "show_int_if_fail", "int_in_stage", "analytics", "test_name", "test_id",
                                                       "test_parameter", "is_baseline", "test_value", "int_ftue_grace_level",
                                                       "int_ftue_grace_time", "greeting", "snow", "speed"}));
    EXPECT_EQ(DefaultOf("show_int_if_fail"), false);
    EXPECT_EQ(DefaultOf("analytics"), "analytics");
    EXPECT_EQ(DefaultOf("test_parameter"), "grace");
    EXPECT_EQ(DefaultOf("test_value"), 0);
    EXPECT_EQ(DefaultOf("int_ftue_grace_time"), 30.0);
    EXPECT_EQ(DefaultOf("speed"), 1.5);
    // An expiry of zero seconds means that no earlier answer counts as fresh enough to replace a
    // fetch.
    EXPECT_EQ(Calls("remoteConfig", "FetchAsync").at(0)["cacheExpirationSeconds"], 0.0);

    EXPECT_TRUE(RemoteConfigManager::IsInitialized);
    EXPECT_EQ(RemoteConfigValues::int_grace_time, 45.0);
    // The text "3.7" becomes 3: the fraction is cut off, not rounded.
    EXPECT_EQ(RemoteConfigValues::int_grace_level, 3);
    EXPECT_EQ(RemoteConfigValues::int_sessions_grace, 4.0);
    EXPECT_EQ(RemoteConfigValues::cooldown_between_INTs, 25.0);
    EXPECT_EQ(RemoteConfigValues::cooldown_after_RVs, 12.5);
    EXPECT_TRUE(RemoteConfigValues::show_int_if_fail);
    EXPECT_TRUE(RemoteConfigValues::int_in_stage);
    EXPECT_TRUE(Logged("Fetching data..."));
    EXPECT_TRUE(Logged("Fetch completed successfully!"));

    // The extra second gives a second announcement time to arrive, which the count would then
    // show.
    Advance(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(RemoteConfigManager::OnRemoteConfigValuesReceived.Count(), 0u);  // emptied: at most once per run
}

TEST_F(RemoteConfig, ValuesMissingRemotelyKeepTheirDefaults) {
    // An empty object is a successful fetch without values, so the copy still runs and picks up
    // the registered 10 and 30. After a failed fetch both would be zero.
    PeloraSDKSettings settings = WithRemote(json::object());
    settings.cooldown_between_INTs = 10;
    settings.isIntGraceTime = true;
    settings.int_ftue_grace_time = 30;
    StartManager(settings);
    ASSERT_TRUE(WaitForValues());
    EXPECT_EQ(RemoteConfigValues::cooldown_between_INTs, 10.0);
    EXPECT_EQ(RemoteConfigValues::int_grace_time, 30.0);
}

TEST_F(RemoteConfig, AGraceKeyIsNeitherRegisteredNorReadWhileItsSwitchIsOff) {
    // Both keys are present remotely and have non-zero defaults of 30 and 2, so the zeros at the
    // end can only come from the switches being off.
    PeloraSDKSettings settings = WithRemote({{"int_ftue_grace_time", 45}, {"int_ftue_grace_level", 3}});
    settings.int_ftue_grace_time = 30;
    settings.int_ftue_grace_level = 2;
    StartManager(settings);
    ASSERT_TRUE(WaitForValues());
    const auto keys = DefaultKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "int_ftue_grace_time"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "int_ftue_grace_level"), 0);
    EXPECT_EQ(RemoteConfigValues::int_grace_time, 0.0);
    EXPECT_EQ(RemoteConfigValues::int_grace_level, 0);
}

TEST_F(RemoteConfig, ACustomNameTakenTwiceStopsTheChainBeforeAnyDefaultIsRegistered) {
    PeloraSDKSettings settings = WithRemote(json::object());
    // The flag test_name clashes with a built-in key. The clash stops the whole registration, so
    // the harmless greeting is not registered either.
    settings.customRemoteConfig = CustomRemoteConfigModel{{{"greeting", "hi"}}, {{"test_name", true}}, {}};
    StartManager(settings);
    ASSERT_TRUE(StepUntil([&] { return Logged("is defined twice"); }));
    // Lets a chain that wrongly went on reach its next steps before their absence is checked.
    Advance(1);
    EXPECT_TRUE(Logged("RemoteConfigManager: the remote default [test_name] is defined twice, no defaults registered"));
    EXPECT_TRUE(Calls("remoteConfig", "SetDefaults").empty());
    EXPECT_FALSE(Logged("Fetching data..."));
    EXPECT_FALSE(RemoteConfigManager::IsInitialized);
}

TEST_F(RemoteConfig, MissingDependenciesAreLoggedByStatusAndNothingFollows) {
    PeloraSDKSettings settings = WithRemote(json::object());
    settings.attributionTestEventToken = "tok";
    // Written before services() is used, because the settings must be on disk before anything
    // reads them. StartManager writes the same content again.
    UseSettings(settings);
    Service<SimulatedAnalytics>(services().Analytics()).SetDependencyStatus(DependencyStatus::UnavailableMissing);
    int announced = 0;
    RemoteConfigManager::OnRemoteConfigValuesReceived.Add([&] { ++announced; });
    StartManager(settings);
    ASSERT_TRUE(StepUntil([&] { return Logged("could not resolve"); }));
    // Eight seconds is past the six-second delay of the report, and a token is set, so a report
    // that did not depend on the values would be seen here.
    Advance(8);
    EXPECT_TRUE(Logged("RemoteConfigManager: could not resolve all analytics dependencies: UnavailableMissing"));
    EXPECT_TRUE(Calls("remoteConfig").empty());
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(RemoteConfigManager::IsInitialized);
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(RemoteConfig, AManagerRemovedBeforeItsDependencyCheckHandsOverFetchesNothing) {
    RemoteConfigManager& manager = StartManager(WithRemote(json::object()));
    engine::DestroyImmediate(&manager);  // waits for the check, whose hand-over then finds no manager
    Advance(1);
    // The defaults are registered before the hand-over and therefore appear although the manager
    // is gone; the fetch comes after it and does not.
    EXPECT_EQ(Calls("remoteConfig", "SetDefaults").size(), 1u);
    EXPECT_TRUE(Calls("remoteConfig", "FetchAsync").empty());
    EXPECT_FALSE(Logged("Fetching data..."));
}

TEST_F(RemoteConfig, WithAnalyticsOffTheManagerGoesButStillSubscribesToMessaging) {
    PeloraSDKSettings settings = Off();
    settings.isCloudMessagingEnabled = true;
    StartManager(settings);
    // Further frames for the removal to take effect before the component is looked up.
    Step(2);
    EXPECT_EQ(scene().Find("SDK")->GetComponent<RemoteConfigManager>(), nullptr);
    EXPECT_TRUE(Calls("analytics").empty());
    ASSERT_EQ(Calls("messaging", "SubscribeToTopic").size(), 1u);
    EXPECT_EQ(Calls("messaging", "SubscribeToTopic")[0]["topic"], "Pelora");
}

TEST_F(RemoteConfig, MessagingLogsThatATokenCameButNeverTheTokenAndLogsMessages) {
    PeloraSDKSettings settings = WithRemote(json::object());
    settings.isCloudMessagingEnabled = true;
    UseSettings(settings);
    std::string token;
    // The test takes its own copy of the token, since it needs the text to prove that the log does
    // not contain it.
    services().Messaging().AddTokenReceived([&](const std::string& t) { token = t; });
    StartManager(settings);
    // An empty string is found in any text, so the checks for absence below mean something only
    // once a real token has arrived.
    ASSERT_TRUE(StepUntil([&] { return !token.empty(); }));
    Step();

    EXPECT_TRUE(Logged("RemoteConfigManager: messaging token received"));
    EXPECT_FALSE(Logged(token));
    EXPECT_TRUE(Calls("messaging", "TokenIssued").at(0).dump().find(token) == std::string::npos);

    Service<SimulatedMessaging>(services().Messaging()).Deliver({"server", "m-1", "Hello", "Fly again", {{"k", "v"}}});
    Step();
    // The JSON library sorts object keys, so data comes before from and messageId whatever order
    // the message was filled in. The fragment ends there and leaves the remaining fields
    // unchecked.
    EXPECT_TRUE(Logged("Notification received: {\"data\":{\"k\":\"v\"},\"from\":\"server\",\"messageId\":\"m-1\""));
}

TEST_F(RemoteConfig, NoConfiguredSourceIsAnErrorOfTheFetch) {
    // Neither a URL nor an asset is set. The manager still starts the fetch, and the missing
    // source is reported as an ordinary fetch failure.
    PeloraSDKSettings settings = Off();
    settings.Analytics = true;
    StartManager(settings);
    ASSERT_TRUE(StepUntil([&] { return Logged("Fetch failed for unknown reason"); }));
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_TRUE(Logged("RemoteConfig: fetch failed: no remote configuration URL or asset is set"));
    EXPECT_FALSE(Logged("Remote data loaded"));
}

// --- fetching over HTTP -----------------------------------------------------------------------

struct FetchCase {
    const char* name;
    int status;
    std::string body;
    std::vector<const char*> logged;
    // Lines that belong to other outcomes, so a case fails if two outcomes are reported together.
    std::vector<const char*> notLogged;
    double cooldown;  // RemoteConfigValues::cooldown_between_INTs afterwards; the default is 10
};

// An answer with one value nested `depth` lists deep beside a plain one.
std::string NestedAnswer(int depth) {
    // A depth of 2 gives "deep": [[]]. The enclosing object is a level too, so kMaxNesting - 1
    // lists fill the limit without passing it.
    return R"({"cooldown_between_INTs": 9, "deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class RemoteConfigOverHttp : public RemoteConfig, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(RemoteConfigOverHttp, EachOutcomeIsLoggedAsTheServiceReportsIt) {
    const FetchCase& c = GetParam();
    LoopbackServer server({{"/rc", c.status, c.body}});
    PeloraSDKSettings settings = Off();
    settings.Analytics = true;
    settings.remoteConfigUrl = server.Url("/rc");
    settings.remoteConfigAsset = "PeloraSDK/Unused";  // the URL wins
    settings.cooldown_between_INTs = 10;
    int announced = 0;
    RemoteConfigManager::OnRemoteConfigValuesReceived.Add([&] { ++announced; });
    StartManager(settings);
    // Waits for the recorded result and not for a log line, because the lines differ between the
    // cases while a result is expected in all of them.
    ASSERT_TRUE(StepUntil([&] { return !Calls("remoteConfig", "FetchResult").empty(); }));
    // Leaves time for the log lines, the copy and the announcement that follow the result.
    Advance(0.5);

    for (const char* line : c.logged) EXPECT_TRUE(Logged(line)) << line;
    for (const char* line : c.notLogged) EXPECT_FALSE(Logged(line)) << line;
    EXPECT_FALSE(Logged(settings.remoteConfigUrl));  // the address may carry a key
    // One request per start, also after an error answer: a failed fetch is not repeated within the
    // time of this test.
    EXPECT_EQ(server.Hits(), 1);
    // A failed fetch copies nothing, not even the defaults: the values stay at zero.
    EXPECT_EQ(RemoteConfigValues::cooldown_between_INTs, c.cooldown);
    // The expected cooldown also marks success: 9 stands for copied values and one announcement, 0
    // for a failed fetch and none.
    EXPECT_EQ(announced, c.cooldown > 0 ? 1 : 0);
}

// A successful answer carries 9, which differs from both the default 10 and the untouched 0. The
// throttled case matches only the first digits of the printed year, as the rest depends on the
// clock. The two nested cases lie on either side of the limit, and the one inside it must still
// deliver the plain value beside the lists.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigOverHttp,
    ::testing::Values(
        FetchCase{"Answered", 200, R"({"cooldown_between_INTs": 9})",
                  {"Fetch completed successfully!", "Remote data loaded and ready"},
                  {"Fetch encountered an error.", "Fetch failed", "throttled"}, 9},
        FetchCase{"ServerError", 500, "boom",
                  {"Fetch encountered an error.", "Fetch failed for unknown reason", "RemoteConfig: fetch failed: HTTP 500"},
                  {"Fetch completed successfully!", "Remote data loaded"}, 0},
        FetchCase{"Throttled", 429, "slow down",
                  {"Fetch encountered an error.", "Fetch throttled until 20"},
                  {"Fetch failed for unknown reason", "Remote data loaded"}, 0},
        FetchCase{"NotAnObject", 200, "[1, 2]",
                  {"Fetch encountered an error.", "Fetch failed for unknown reason", "the answer is not a JSON object"},
                  {"Remote data loaded"}, 0},
        FetchCase{"NestedTooDeep", 200, NestedAnswer(100000),
                  {"Fetch encountered an error.", "the answer is nested deeper than 64 levels"},
                  {"Remote data loaded"}, 0},
        FetchCase{"NestedDeepEnough", 200, NestedAnswer(SimulatedRemoteConfig::kMaxNesting - 1),
                  {"Fetch completed successfully!", "Remote data loaded and ready"}, {"Fetch failed"}, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfig, AnUnreachableServerIsAnErrorOfTheFetch) {
    // The server lives only long enough to supply a real address; once the inner scope closes,
    // nothing answers there.
    std::string url;
    {
        LoopbackServer gone;
        url = gone.Url("/rc");
    }
    PeloraSDKSettings settings = Off();
    settings.Analytics = true;
    settings.remoteConfigUrl = url;
    settings.cooldown_between_INTs = 10;
    StartManager(settings);
    ASSERT_TRUE(StepUntil([&] { return Logged("Fetch failed for unknown reason"); }));
    Advance(0.5);
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_FALSE(Logged("Remote data loaded"));
    // Zero and not the default 10, because a failed fetch skips the copy altogether.
    EXPECT_EQ(RemoteConfigValues::cooldown_between_INTs, 0.0);
}

TEST_F(RemoteConfig, ACancelledFetchIsLoggedAsCancelledAndNothingElse) {
    LoopbackServer server;
    PeloraSDKSettings settings = Off();
    settings.Analytics = true;
    settings.remoteConfigUrl = server.Url("/stall");
    StartManager(settings);
    // The request must have reached the server before the cancel, so that a fetch is really under
    // way when it is stopped.
    ASSERT_TRUE(StepUntil([&] { return server.Hits() == 1; }));

    Service<SimulatedRemoteConfig>(services().RemoteConfig()).CancelFetch();
    ASSERT_TRUE(StepUntil([&] { return Logged("Fetch canceled."); }));
    // Gives a late result time to be logged as an error as well, which the checks below rule out.
    Advance(0.5);

    EXPECT_FALSE(Logged("Fetch encountered an error."));
    EXPECT_FALSE(Logged("Fetch failed"));
    EXPECT_FALSE(Logged("throttled"));
    EXPECT_FALSE(Logged("still pending"));
    EXPECT_FALSE(Logged("Remote data loaded"));
}

// --- the test report ----------------------------------------------------------------------------

TEST_F(RemoteConfig, WithoutATestEventTokenNoReportIsEverSent) {
    StartManager(WithRemote(json::object()));
    ASSERT_TRUE(WaitForValues());
    // Well past the six seconds after which a report would be due.
    Advance(10);
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_TRUE(Calls("attribution").empty());
}

struct ReportCase {
    const char* name;
    json remote;
    std::optional<std::string> campaign;  // none: the attribution service never started
    // Names in the order they are logged; the comparison is exact, so an additional event fails
    // the case too.
    std::vector<std::string> events;
    bool attributionEvent;
};

class RemoteConfigReport : public RemoteConfig, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(RemoteConfigReport, SixSecondsAfterTheValuesTheTestGroupAndVersionAreReported) {
    const ReportCase& c = GetParam();
    PeloraSDKSettings settings = WithRemote(c.remote);
    settings.attributionTestEventToken = "rc-test";
    UseSettings(settings);
    // A started service with an empty campaign is reported as attribution_organic, and one with
    // "summer" as attribution_summer. With no campaign given, the service stays unstarted and no
    // attribution event is logged.
    if (c.campaign) {
        services().Attribution().Start(AttributionConfig{"app-token"});
        Service<SimulatedAttribution>(services().Attribution()).SetAttribution({"Network", *c.campaign, "", ""});
    }
    StartManager(settings);
    ASSERT_TRUE(WaitForValues());

    // 5.9 seconds and then 0.2 more bring the time to 6.1, so the report has to fall between the
    // two checks.
    Advance(5.9);
    EXPECT_TRUE(AnalyticsEvents().empty());
    Advance(0.2);

    EXPECT_EQ(AnalyticsEvents(), c.events);
    EXPECT_TRUE(Logged("Pelora SDK version: 1.3.2"));
    const auto tracked = Calls("attribution", "TrackEvent");
    ASSERT_EQ(tracked.size(), c.attributionEvent ? 1u : 0u);
    // Nothing was tracked in these cases, so there is no first element to look at.
    if (!c.attributionEvent) return;
    EXPECT_EQ(tracked[0]["eventToken"], "rc-test");
    // The parameters are an ordered list of pairs, all sent as text: the remote "false" goes out
    // as "False". The number is formatted through LocaleNumber here too, so the test assumes no
    // particular decimal sign.
    EXPECT_EQ(tracked[0]["callbackParameters"],
              json::parse(R"([["analytics","group-b"],["test_name","exp"],["test_id","42"],["test_parameter","cooldown"],)"
                          R"(["is_baseline","False"],["test_value",")" + LocaleNumber::General(2.5) + R"("]])"));
}

// A name and an id alone do not make a test group: with the parameter "grace", which is also the
// registered default, the player counts as not tested. Only the case with another parameter sends
// the attribution event.
INSTANTIATE_TEST_SUITE_P(
    Groups, RemoteConfigReport,
    ::testing::Values(
        ReportCase{"NotInAnExperiment", json::object(), std::string(""),
                   {"test_not_tested", "Pelora_SDK_version_1.3.2", "attribution_organic"}, false},
        ReportCase{"InAnExperiment",
                   {{"analytics", "group-b"}, {"test_name", "exp"}, {"test_id", "42"}, {"test_parameter", "cooldown"},
                    {"is_baseline", "false"}, {"test_value", 2.5}},
                   std::string("summer"), {"test_tested", "Pelora_SDK_version_1.3.2", "attribution_summer"}, true},
        ReportCase{"GraceParameterCountsAsNotTested",
                   {{"test_name", "exp"}, {"test_id", "42"}, {"test_parameter", "grace"}}, std::nullopt,
                   {"test_not_tested", "Pelora_SDK_version_1.3.2"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace publisher::test
