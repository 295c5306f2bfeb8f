// The SDK object as the start-up hands it over: inactive until activated, then every service
// starting from the shipped settings.
#include "publisher/startup/SdkObject.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PublisherTest.h"
#include "publisher/ads/AdDeveloperMenu.h"
#include "publisher/ads/AdMediationManager.h"
#include "publisher/config/AttributionComponent.h"
#include "publisher/config/PlaytimeCalculator.h"
#include "publisher/config/ProgressionAnalyticsManager.h"
#include "publisher/config/SocialManager.h"
#include "publisher/services/SimulatedAttribution.h"

namespace publisher::test {
namespace {

// These tests build the complete SDK object through BuildSdkObject and look at it in two states:
// inactive, where the components exist but no service has been called, and active, where simulated
// time runs until the services have reported. Both switch the asset root to originalAssetRoot
// first, so the settings come from there and not from a test's own. What happened is judged from
// the recorded service calls, the log and the static advertisement and remote values.
class SdkObject : public PublisherTest {};

TEST_F(SdkObject, NothingStartsBeforeTheObjectIsActivated) {
    engine::Resources::SetAssetRoot(originalAssetRoot);
    engine::Node& sdk = BuildSdkObject(scene());
    // Time passes before the checks, so a component that started in spite of the inactive node
    // would have left calls behind.
    Advance(2);
    EXPECT_FALSE(sdk.ActiveSelf());
    EXPECT_EQ(sdk.Name(), "PeloraSDK");
    EXPECT_NE(sdk.GetComponent<RemoteConfigManager>(), nullptr);
    EXPECT_NE(sdk.GetComponent<PlaytimeCalculator>(), nullptr);
    EXPECT_NE(sdk.GetComponent<ProgressionAnalyticsManager>(), nullptr);
    EXPECT_NE(sdk.GetComponent<SocialManager>(), nullptr);
    EXPECT_NE(sdk.GetComponent<AttributionComponent>(), nullptr);
    EXPECT_NE(sdk.GetComponent<AdMediationManager>(), nullptr);
    ASSERT_NE(sdk.GetComponent<AdDeveloperMenu>(), nullptr);
    EXPECT_FALSE(sdk.GetComponent<AdDeveloperMenu>()->IsOpen());
    EXPECT_TRUE(Calls("mediation").empty());
    EXPECT_TRUE(Calls("analytics").empty());
    EXPECT_TRUE(engine::Resources::Has(AdMediationManager::kLoadingViewPath));
}

TEST_F(SdkObject, WithTheShippedSettingsEveryServiceComesUpAndTheRemoteValuesArrive) {
    engine::Resources::SetAssetRoot(originalAssetRoot);
    // Stored as 2 and expected as 3 below, which shows that one start counts exactly one session.
    engine::Store::Main().SetFloat("sessionNumber", 2);
    engine::Node& sdk = BuildSdkObject(scene());
    engine::KeepAcrossLoads(sdk);
    sdk.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return Logged("Remote data loaded and ready"); }));
    // The wait runs three seconds past the report delay, so events sent only after that delay are
    // already in the list read below.
    Advance(RemoteConfigManager::kTestReportDelaySeconds + 3);

    EXPECT_EQ(engine::Store::Main().GetFloat("sessionNumber"), 3.0f);
    EXPECT_TRUE(Service<SimulatedAttribution>(services().Attribution()).IsStarted());
    EXPECT_EQ(RemoteConfigValues::cooldown_between_INTs, 30.0);
    EXPECT_EQ(RemoteConfigValues::int_grace_time, 60.0);
    EXPECT_EQ(RemoteConfigValues::int_grace_level, 3);
    EXPECT_GT(AdvertisementManager::InterstitialTimer, 0.0);  // the grace period is running
    EXPECT_FALSE(AdvertisementManager::IsCanShowInterstital);
    EXPECT_TRUE(services().ProgressionAnalytics().IsInitialized());
    EXPECT_FALSE(Calls("social", "ActivateApp").empty());
    EXPECT_EQ(Calls("messaging", "SubscribeToTopic").size(), 1u);
    EXPECT_FALSE(Calls("bidding", "RequestBid").empty());
    const auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Pelora_SDK_version_1.3.2"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "attribution_organic"), events.end());
    // A catch-all: an error logged by a service that no other expectation covers still fails the
    // test.
    EXPECT_FALSE(Logged("Error:"));
}

}  // namespace
}  // namespace publisher::test
