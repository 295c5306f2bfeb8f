// The settings record: the shipped asset, reading and writing every field, bad assets, and what a
// missing asset does to the services.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "publisher/startup/SdkObject.h"
#include "PublisherTest.h"

namespace publisher::test {
namespace {

// Covers the settings record from asset to services: loading the shipped file, a round trip
// through JSON, damaged input, and a start with no asset. FromJson() works field by field, so one
// bad field costs only its own value, whereas text that is not a JSON object makes Load() return
// null. LoadOrOff() then supplies a record with the services off, and the log lines are part of
// what is checked.
class Settings : public PublisherTest {};

TEST_F(Settings, TheShippedAssetFillsEveryFieldAndKeepsItsRemoteValuesNextToIt) {
    // Load() looks under the asset root, so the root has to be switched first.
    engine::Resources::SetAssetRoot(originalAssetRoot);
    const auto settings = PeloraSDKSettings::Load();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(Logged("PeloraSDKSettings"));
    EXPECT_TRUE(settings->Mediation);
    // Keys and tokens are checked only for being present, which keeps their values out of the test
    // output.
    EXPECT_FALSE(settings->mediationSDKKey.empty());
    EXPECT_FALSE(settings->attributionTestEventToken.empty());
    EXPECT_GT(settings->simulatedAdFillRate, 0.0);
    ASSERT_FALSE(settings->remoteConfigAsset.empty());
    // The field holds the name of a second asset, so it has to load by that name too.
    EXPECT_TRUE(engine::Resources::LoadTextAsset(settings->remoteConfigAsset).has_value());
}

TEST_F(Settings, EveryFieldSurvivesAWriteAndARead) {
    PeloraSDKSettings written;
    written.Social = true;
    written.socialClientId = "client";
    written.progressionAnalyticsAndroidSecretKey = "secret";
    written.attributionLevelDataStartEventToken = "start";
    written.int_sessions_grace = 2.5;
    written.int_ftue_grace_time = 45;
    written.isIntGraceTime = true;
    written.BiddingIOSBannerSlotID = "ios-banner";
    written.appIcon = "icon";
    written.simulatedAdFillRate = 0.25;
    written.remoteConfigUrl = "http://127.0.0.1/rc";
    written.customRemoteConfig = CustomRemoteConfigModel{{{"greeting", "hi"}}, {{"snow", true}}, {{"speed", 1.5f}}};

    const nlohmann::json json = written.ToJson();
    const PeloraSDKSettings read = PeloraSDKSettings::FromJson(json);

    // Comparing JSON with JSON covers what the writer emits: a field set above that the reader
    // dropped would come back different.
    EXPECT_EQ(read.ToJson(), json);
    // Adding or removing a written field changes this count, so the number has to move with it.
    EXPECT_EQ(json.size(), 60u);
    EXPECT_FALSE(Logged("PeloraSDKSettings"));
    ASSERT_TRUE(read.customRemoteConfig.has_value());
    EXPECT_EQ(read.customRemoteConfig->numberValues.at(0).defaultValue, 1.5f);
}

TEST_F(Settings, BadFieldsAreNamedInTheLogButTheirValuesNeverAre) {
    // Starts from a complete record, so the log lines below come from the edits that follow.
    nlohmann::json json = PeloraSDKSettings{}.ToJson();
    json["mediationSDKKey"] = 123456789;   // a number where the secret key belongs
    json["Mediation"] = "yes";
    json.erase("socialClientId");
    // The first entry is good, the second has a number as its name and no default, and the boolean
    // list is not a list at all.
    json["customRemoteConfig"] = {{"stringValues", {{{"valueName", "ok"}, {"defaultValue", "fine"}}, {{"valueName", 7}}}},
                                  {"booleanValues", "not a list"}};

    const PeloraSDKSettings read = PeloraSDKSettings::FromJson(json);

    EXPECT_TRUE(Logged("field 'mediationSDKKey' is not a string"));
    EXPECT_TRUE(Logged("field 'Mediation' is not a boolean"));
    EXPECT_TRUE(Logged("has no field 'socialClientId'"));
    EXPECT_TRUE(Logged("customRemoteConfig.stringValues[1] is not {valueName, defaultValue}"));
    EXPECT_TRUE(Logged("customRemoteConfig.booleanValues is not a list"));
    // The message names the field and the expected type, but must not repeat the value, which
    // could be a secret.
    EXPECT_FALSE(Logged("123456789"));
    EXPECT_FALSE(read.Mediation);
    EXPECT_EQ(read.mediationSDKKey, "");
    ASSERT_TRUE(read.customRemoteConfig.has_value());
    // Only the broken entry is dropped; its good neighbour stays.
    ASSERT_EQ(read.customRemoteConfig->stringValues.size(), 1u);
    EXPECT_EQ(read.customRemoteConfig->stringValues[0].valueName, "ok");
}

TEST_F(Settings, AnAssetThatIsNotJsonSwitchesEverythingOffWithOneLine) {
    // The text breaks off inside a word, so parsing fails as a whole.
    WriteAsset(PeloraSDKSettings::SETTING_RESOURCES_PATH, "{\"Mediation\": tru");
    EXPECT_EQ(PeloraSDKSettings::Load(), nullptr);
    EXPECT_FALSE(PeloraSDKSettings::LoadOrOff()->Mediation);
    // Load() and LoadOrOff() both met the bad asset, yet the line appears once.
    EXPECT_EQ(CountLogged("is not a JSON object, every publisher service is off"), 1);
}

TEST_F(Settings, AMissingAssetIsLoggedOnceAndEveryServiceStaysOff) {
    // No settings are written in this test, so the components find none when the object is
    // activated.
    engine::Node& sdk = BuildSdkObject(scene());
    sdk.SetActive(true);
    Advance(2);

    EXPECT_EQ(CountLogged("PeloraSDKSettings: [PeloraSDK/Settings] missing, every publisher service is off"), 1);
    EXPECT_EQ(PeloraSDKSettings::LoadOrOff()->Mediation, false);
    EXPECT_EQ(sdk.Components().size(), 0u);  // each component removed itself
    EXPECT_TRUE(Calls("mediation").empty());
    EXPECT_TRUE(Calls("analytics").empty());
    EXPECT_TRUE(Calls("attribution").empty());
    // The static calls still have to work after the components have removed themselves.
    EXPECT_FALSE(AdvertisementManager::IsInterstitialdAdReady());
    bool failed = false;
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, [&] { failed = true; });
    EXPECT_FALSE(failed);  // no manager listens, so nothing at all happens
}

}  // namespace
}  // namespace publisher::test
