// A test run's configuration of the stand-in services: the file as read and refused, and the ad
// network, the remote configuration and the settings answering as it says.
#include "publisher/services/SimulatedServicesConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdsTestScene.h"
#include "publisher/services/SimulatedRemoteConfig.h"

namespace publisher::test {
namespace {

using nlohmann::json;

// These tests take the configuration from JSON text to its effect on a run. Parsing is checked
// first, both the values it yields and the exact message for each refusal, and then reading from
// disk, which puts the file's name in front of that message. The remaining tests install a parsed
// configuration with Configure and watch the ad network, the remote configuration and the loaded
// settings follow it. Configure has to come before the services are used, because they take their
// behaviour from the installed configuration.
std::optional<SimulatedServicesConfig> Parse(const std::string& text, std::string& error) {
    return SimulatedServicesConfig::FromJson(json::parse(text), error);
}

TEST(SimulatedServicesConfigFile, EveryPartIsReadAsWrittenAndWhatIsLeftOutAnswersAsTheSettingsSay) {
    std::string error;
    const auto config = Parse(R"({"ads": {"interstitial": {"fill": 0.25, "failLoads": 3, "loadError": "NetworkTimeout",
                                                            "failDisplays": 2, "displayError": "Unspecified"},
                                          "banner": {"fill": 0}},
                                  "remoteConfig": {"outcome": "throttled", "values": {"test_name": "b", "test_value": 2}},
                                  "settings": {"isIntGraceTime": false, "attributionTestEventToken": ""}})",
                              error);
    ASSERT_TRUE(config) << error;
    // The per-format entries sit in an array indexed by the numeric value of AdKind.
    const auto& inter = config->ads[static_cast<int>(AdKind::Interstitial)];
    EXPECT_EQ(inter.fill, 0.25);
    EXPECT_EQ(inter.failLoads, 3);
    EXPECT_EQ(inter.loadError, AdErrorCode::NetworkTimeout);
    EXPECT_EQ(inter.failDisplays, 2);
    EXPECT_EQ(inter.displayError, AdErrorCode::Unspecified);
    const auto& rewarded = config->ads[static_cast<int>(AdKind::Rewarded)];
    // An absent fill stays empty instead of becoming a number, which leaves the rate to the
    // settings.
    EXPECT_FALSE(rewarded.fill.has_value());
    // Counts cannot be negative, as the parser refuses those, so a sum of 0 means that both are 0.
    EXPECT_EQ(rewarded.failLoads + rewarded.failDisplays, 0);
    // A fill of 0 is a real value: the optional is set and holds 0.0. An empty optional would not
    // compare equal, so this also tells "never fill" from "not given".
    EXPECT_EQ(config->ads[static_cast<int>(AdKind::Banner)].fill, 0.0);
    EXPECT_EQ(config->fetchOutcome, SimulatedServicesConfig::FetchOutcome::Throttled);
    EXPECT_EQ(config->remoteValues, json::parse(R"({"test_name": "b", "test_value": 2})"));
    EXPECT_EQ(config->settings, json::parse(R"({"isIntGraceTime": false, "attributionTestEventToken": ""})"));

    // An empty object is a valid configuration. The outcome and the remote values stay unset,
    // while the settings become an empty object, which overrides nothing.
    const auto empty = Parse("{}", error);
    ASSERT_TRUE(empty) << error;
    EXPECT_FALSE(empty->fetchOutcome.has_value());
    EXPECT_FALSE(empty->remoteValues.has_value());
    EXPECT_EQ(empty->settings, json::object());
}

TEST(SimulatedServicesConfigFile, AnUnknownFieldOrAValueOfTheWrongKindOrRangeRefusesTheFileNamingIt) {
    // Each row pairs a text with the complete message expected for it. The message gives the
    // dotted path to the offending field, and lists add an index, as in stringValues[0]. Values of
    // the wrong type and values out of range share one message: a fill of 1.5 and a fill of "all"
    // both give "must be a number from 0 to 1". Rewording a message in the parser means changing
    // its row here.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([])", "the configuration must be an object"},
        {R"({"add": {}})", "the configuration has no field 'add'"},
        {R"({"ads": {"video": {}}})", "ads has no field 'video'"},
        {R"({"ads": {"rewarded": {"fil": 1}}})", "ads.rewarded has no field 'fil'"},
        {R"({"ads": {"banner": {"fill": 1.5}}})", "ads.banner.fill must be a number from 0 to 1"},
        {R"({"ads": {"banner": {"fill": "all"}}})", "ads.banner.fill must be a number from 0 to 1"},
        {R"({"ads": {"interstitial": {"failLoads": 2.5}}})", "ads.interstitial.failLoads must be a whole number from 0 to 1000"},
        {R"({"ads": {"interstitial": {"failDisplays": -1}}})", "ads.interstitial.failDisplays must be a whole number from 0 to 1000"},
        {R"({"ads": {"interstitial": {"loadError": "Nope"}}})",
         R"(ads.interstitial.loadError must name an ad error code, such as "NoFill" or "NetworkTimeout")"},
        {R"({"remoteConfig": {"outcome": "maybe"}})",
         R"(remoteConfig.outcome must be "success", "failure", "throttled" or "cancelled")"},
        {R"({"remoteConfig": {"values": [1]}})", "remoteConfig.values must be an object of keys to values"},
        {R"({"remoteConfig": {"values": {"deep": {"a": 1}}}})",
         "remoteConfig.values.deep must be a string, a number, true, false or null"},
        {R"({"remoteConfig": {"value": {}}})", "remoteConfig has no field 'value'"},
        {R"({"settings": {"Mediaton": true}})", "settings has no field 'Mediaton'"},
        {R"({"settings": {"Mediation": 1}})", "settings Mediation must be a boolean"},
        {R"({"settings": {"customRemoteConfig": {"stringValues": [{"valueName": "a"}]}}})",
         "settings customRemoteConfig.stringValues[0] must be {valueName, defaultValue}"},
        {R"({"settings": {"customRemoteConfig": {"numberValues": [{"valueName": "a", "defaultValue": "1"}]}}})",
         "settings customRemoteConfig.numberValues[0] must be {valueName, defaultValue}"},
        {R"({"settings": {"customRemoteConfig": {"floatValues": []}}})",
         "settings customRemoteConfig has no list 'floatValues'"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a message left by an earlier row cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// Adds the two helpers the run tests share: Configure installs a configuration for the app, and
// File writes a text into the test's own directory and returns its path.
class SimulatedServicesConfigRun : public AdsTest {
protected:
    // The configuration of this test's run, in place before the stand-ins are made.
    void Configure(const std::string& text) {
        std::string error;
        const auto config = Parse(text, error);
        // A bad text ends only this helper, not the test that called it. The failure is still
        // recorded with the parser's message.
        ASSERT_TRUE(config) << error;
        app.GetService<SimulatedServicesConfig>() = *config;
        PeloraSDKSettings::SetOverrides(config->settings);
    }
    std::filesystem::path File(const std::string& name, const std::string& text) {
        const auto file = Dir("configs") / name;
        // EXPECT is used because the fatal ASSERT macros need a function returning void, and this
        // one returns the path.
        EXPECT_TRUE(engine::JsonFile::WriteText(file, text));
        return file;
    }
};

TEST_F(SimulatedServicesConfigRun, AMissingOrBrokenFileIsRefusedWithItsName) {
    std::string error;
    const auto missing = Dir("configs") / "missing.json";
    EXPECT_FALSE(SimulatedServicesConfig::Read(missing, error));
    EXPECT_EQ(error, "[" + missing.string() + "] not found");
    const auto broken = File("broken.json", R"({"ads": )");
    EXPECT_FALSE(SimulatedServicesConfig::Read(broken, error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The JSON parser's own wording follows the prefix and is left unchecked.
    EXPECT_EQ(error.rfind("[" + broken.string() + "] not JSON: ", 0), 0u) << error;
    const auto wrong = File("wrong.json", R"({"ads": {"banner": {"fill": 2}}})");
    EXPECT_FALSE(SimulatedServicesConfig::Read(wrong, error));
    EXPECT_EQ(error, "[" + wrong.string() + "] ads.banner.fill must be a number from 0 to 1");
    EXPECT_TRUE(SimulatedServicesConfig::Read(File("good.json", R"({"ads": {"banner": {"fill": 1}}})"), error)) << error;
}

// The interstitial's first two loads fail with the configured code, then it fills; its first
// display fails; the rewarded format never fills, whatever the settings' rate.
TEST_F(SimulatedServicesConfigRun, TheFirstLoadsAndDisplaysFailAsConfiguredAndEachFormatFillsAtItsOwnRate) {
    // Installed before Prepare, so the failure counts and the fill rate are in place when the
    // network is set up.
    Configure(R"({"ads": {"interstitial": {"failLoads": 2, "loadError": "NetworkTimeout", "failDisplays": 1},
                          "rewarded": {"fill": 0}}})");
    Prepare(AdSettings());
    SimulatedAdMediation& network = Network();
    // All interstitial events go into one list, so the final comparison checks their order as well
    // as their number.
    std::vector<std::string> heard;
    network.interstitial.loadFailed.Add([&](const std::string&, const AdError& e) { heard.push_back("failed " + std::string(AdErrorCodeName(e.code))); });
    network.interstitial.loaded.Add([&](const std::string&, const AdInfo&) { heard.push_back("loaded"); });
    network.interstitial.displayFailed.Add(
        [&](const std::string&, const AdError& e, const AdInfo&) { heard.push_back("not shown " + std::string(AdErrorCodeName(e.code))); });
    network.interstitial.displayed.Add([&](const std::string&, const AdInfo&) { heard.push_back("shown"); });
    int rewardedFailures = 0;
    network.rewarded.loadFailed.Add([&](const std::string&, const AdError& e) { rewardedFailures += e.code == AdErrorCode::NoFill; });
    network.SetSdkKey("key");
    network.InitializeSdk();
    Advance(0.2);
    // Three rounds: the first two interstitial loads use up failLoads = 2 and the third fills. The
    // rewarded load fails with NoFill in each round, which gives the count of 3.
    for (int i = 0; i < 3; ++i) {
        network.LoadInterstitial("inter-unit");
        network.LoadRewardedAd("rv-unit");
        Advance(kLatency + 0.05);
    }
    // This show uses up failDisplays = 1. No displayError was configured, so the default code
    // AdDisplayFailed is reported.
    network.ShowInterstitial("inter-unit");
    Step();
    // A fresh load comes before the second attempt. Both failure counts are spent by now, so it
    // loads and then shows.
    network.LoadInterstitial("inter-unit");
    Advance(kLatency + 0.05);
    network.ShowInterstitial("inter-unit");
    Step();

    EXPECT_EQ(heard, (std::vector<std::string>{"failed NetworkTimeout", "failed NetworkTimeout", "loaded",
                                               "not shown AdDisplayFailed", "loaded", "shown"}));
    EXPECT_EQ(rewardedFailures, 3);
}

// One configured outcome and what the service must report for it. The outcome is the word written
// into the JSON, and the other fields are the expected task flags and fetch information.
struct OutcomeCase {
    const char* outcome;
    bool faulted;
    bool cancelled;
    LastFetchStatus status;
    FetchFailureReason reason;
};
// GoogleTest finds this function by its name and argument types and uses it to print the
// parameter. Without it a failing case would be shown as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.outcome; }

class ConfiguredFetch : public SimulatedServicesConfigRun, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ConfiguredFetch, EndsAsTheRealServiceReportsThatOutcomeAndOnlyASuccessBringsTheValues) {
    const OutcomeCase& c = GetParam();
    // The outcome word is spliced into the JSON, and the same value, test_name = "b", is
    // configured for each case. Whether it can be read afterwards therefore depends on the outcome
    // alone.
    Configure(std::string(R"({"remoteConfig": {"outcome": ")") + c.outcome + R"(", "values": {"test_name": "b"}}})");
    UseSettings(Off());
    RemoteConfigService& remote = services().RemoteConfig();
    std::optional<FetchTask> answer;
    remote.FetchAsync(0, [&](const FetchTask& task) { answer = task; });
    EXPECT_FALSE(answer);  // never inside the call
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->isFaulted, c.faulted);
    EXPECT_EQ(answer->isCanceled, c.cancelled);
    EXPECT_EQ(remote.Info().lastFetchStatus, c.status);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, c.reason);
    bool activated = false;
    // Activation is requested after failed fetches too. It must still answer, but has nothing to
    // bring in.
    remote.ActivateAsync([&](bool) { activated = true; });
    ASSERT_TRUE(StepUntil([&] { return activated; }));
    // No default was set for this key, so a fetch that did not succeed leaves it as empty text.
    EXPECT_EQ(remote.GetValue("test_name").StringValue(), c.status == LastFetchStatus::Success ? "b" : "");
}

// A cancelled fetch is not faulted, yet its status is Failure. "failure" and "throttled" differ
// only in the reason, and Invalid is the reason reported when there was no error to name, as for
// "success" and "cancelled".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConfiguredFetch,
    ::testing::Values(OutcomeCase{"success", false, false, LastFetchStatus::Success, FetchFailureReason::Invalid},
                      OutcomeCase{"failure", true, false, LastFetchStatus::Failure, FetchFailureReason::Error},
                      OutcomeCase{"throttled", true, false, LastFetchStatus::Failure, FetchFailureReason::Throttled},
                      OutcomeCase{"cancelled", false, true, LastFetchStatus::Failure, FetchFailureReason::Invalid}));

TEST_F(SimulatedServicesConfigRun, ConfiguredSettingsReplaceTheShippedOnesForTheRun) {
    // The shipped value is set to true, the opposite of the override, so reading false can only
    // come from the configuration.
    PeloraSDKSettings shipped = AdSettings();
    shipped.isIntGraceTime = true;
    UseSettings(shipped);
    Configure(R"({"settings": {"isIntGraceTime": false,
                               "customRemoteConfig": {"booleanValues": [{"valueName": "night_mode", "defaultValue": true}]}}})");
    // The settings are loaded anew, since the overrides are applied over the shipped values at
    // that point.
    const auto settings = PeloraSDKSettings::Load();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->isIntGraceTime);
    // A setting the configuration does not mention keeps its shipped value: the overrides are
    // merged in and do not replace the whole.
    EXPECT_EQ(settings->mediationSDKKey, shipped.mediationSDKKey);
    ASSERT_TRUE(settings->customRemoteConfig);
    ASSERT_EQ(settings->customRemoteConfig->booleanValues.size(), 1u);
    EXPECT_EQ(settings->customRemoteConfig->booleanValues[0].valueName, "night_mode");
}

}  // namespace
}  // namespace publisher::test
