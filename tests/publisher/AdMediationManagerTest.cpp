// The ad manager: start-up, bidding, back-off, the three formats with their callbacks and
// counters, pacing, revenue reports and waterfall diagnostics.
#include "publisher/ads/AdMediationManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AdsTestScene.h"
#include "publisher/ads/LoadingView.h"

namespace publisher::test {
namespace {

using nlohmann::json;

// These tests drive the ad manager against the simulated ad network, from start-up through shows,
// clicks and dismissals to revenue. Settings go in through Prepare, start-up failures are queued
// on the simulated network next, and StartAds then adds the manager and runs one second, long
// enough for the first loads to be answered. Results are read from the recorded service calls, the
// log, the analytics events and the class-wide state of AdvertisementManager. An open ad is
// clicked or closed through Tap, which finds its button by handler name, so a Step or Advance has
// to come between the show call and the tap.
class Ads : public AdsTest {};

// With mediation off the component is gone by the end of StartAds, so the reference it returns
// must not be used here. Without a manager nobody answers the facade: a show request is dropped
// without running even its failed callback, and both ready queries say false.
TEST_F(Ads, WithMediationOffTheManagerGoesAndTheFacadeDoesNothing) {
    PeloraSDKSettings settings = AdSettings();
    settings.Mediation = false;
    Prepare(settings);
    StartAds();
    EXPECT_EQ(scene().Find("SDK")->GetComponent<AdMediationManager>(), nullptr);
    EXPECT_TRUE(Calls("mediation").empty());
    int callbacks = 0;
    AdvertisementManager::ShowInterstitial([&] { ++callbacks; }, [&] { ++callbacks; }, [&] { ++callbacks; });
    AdvertisementManager::ShowRewardedAd(nullptr, nullptr, [&] { ++callbacks; }, nullptr, "double");
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(AdvertisementManager::IsInterstitialdAdReady());
    EXPECT_FALSE(AdvertisementManager::IsRewardedAdReady());
}

TEST_F(Ads, StartUpSetsFixedPrivacyFlagsAFreshUserIdAndLoadsEveryFormat) {
    // Registered before the manager starts, because the last check expects the manager's prefab
    // reference to be valid.
    LoadingView::Register();
    Prepare(AdSettings());
    AdMediationManager& manager = StartAds();

    const auto names = CallNames("mediation");
    // Taking the first six names fixes their order: the privacy flags, the user id and the key
    // must all precede InitializeSdk. Later calls, such as the loads, stay out of the comparison.
    const std::vector<std::string> start(names.begin(), names.begin() + 6);
    EXPECT_EQ(start, (std::vector<std::string>{"SetHasUserConsent", "SetIsAgeRestrictedUser", "SetDoNotSell", "SetUserId", "SetSdkKey",
                                               "InitializeSdk"}));
    EXPECT_EQ(Calls("mediation", "SetHasUserConsent")[0]["value"], true);
    EXPECT_EQ(Calls("mediation", "SetIsAgeRestrictedUser")[0]["value"], false);
    EXPECT_EQ(Calls("mediation", "SetDoNotSell")[0]["value"], true);
    const std::string userId = Calls("mediation", "SetUserId")[0]["userId"];
    EXPECT_EQ(userId.size(), 64u);
    // npos means that no character other than a digit was found, so together with the size the id
    // is exactly 64 digits. The next check asks for another id and expects a different one, which
    // rules out a constant.
    EXPECT_EQ(userId.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(AdvertisementManager::GenerateUserID(), userId);
    // Each recorded call is searched as a whole JSON text, so the key would be noticed in any
    // field and not just in that of SetSdkKey.
    for (const auto& call : Calls("mediation")) EXPECT_EQ(call.dump().find("secret-sdk-key-123"), std::string::npos);

    EXPECT_TRUE(Logged("AdMediationManager: the mediation SDK is initialised"));
    EXPECT_EQ(CountCalls("mediation", "Load", "interstitial"), 1);
    EXPECT_EQ(CountCalls("mediation", "Load", "rewarded"), 1);
    const auto banner = Calls("mediation", "CreateBanner");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0]["position"], "bottom_center");
    EXPECT_EQ(Calls("mediation", "SetBannerBackgroundColor")[0]["color"], json::parse("[0,0,0,1]"));
    EXPECT_TRUE(Calls("mediation", "SetBannerPlacement").empty());  // only the bidding path names it
    EXPECT_TRUE(Calls("bidding").empty());
    EXPECT_TRUE(Logged("Interstitial loaded"));
    EXPECT_TRUE(Logged("Rewarded ad loaded"));
    EXPECT_TRUE(Logged("Banner ad loaded"));
    EXPECT_TRUE(AdvertisementManager::IsInterstitialdAdReady());
    EXPECT_TRUE(AdvertisementManager::IsRewardedAdReady());
    EXPECT_TRUE(manager.loadingViewPrefab.Valid());
}

struct BidCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    bool tablet;
    // How many of the coming bid requests fail. One bid is made per format, so 3 makes all of them
    // fail and 0 none.
    int failures;
    // The key under which the mediation SDK is handed the outcome of a bid: one key for a
    // response, another for an error.
    const char* extraKey;
    // The banner size expected in the bid request, which depends on the device: 320 by 50 on a
    // phone, 728 by 90 on a tablet.
    int bannerWidth;
    int bannerHeight;
};

class AdsWithBidding : public AdsTest, public ::testing::WithParamInterface<BidCase> {};

// A bid does not decide whether an ad is loaded. Won or failed, its outcome is passed to the
// mediation SDK as an extra parameter and the load follows, so both cases expect three extras and
// a loaded interstitial.
TEST_P(AdsWithBidding, OnlyTheFirstLoadOfEachFormatGoesThroughABid) {
    const BidCase& c = GetParam();
    PeloraSDKSettings settings = AdSettings();
    settings.Bidding = true;
    settings.biddingAndroidAppId = "bid-app";
    settings.BiddingAndroidInterstitialSlotID = "slot-inter";
    settings.BiddingAndroidRewardedVideoSlotID = "slot-rv";
    settings.BiddingAndroidBannerSlotID = "slot-banner";
    Prepare(settings);
    // The device type and the failures must be in place before StartAds, because the bids go out
    // during start-up.
    Network().SetTablet(c.tablet);
    Bidding().FailNextBids(c.failures);
    StartAds();

    EXPECT_EQ(Calls("bidding", "Initialize")[0]["appId"], "bid-app");
    EXPECT_EQ(Calls("bidding", "SetMediationNetwork")[0]["network"], AdBiddingService::kMediationNetwork);
    const auto bids = Calls("bidding", "RequestBid");
    ASSERT_EQ(bids.size(), 3u);
    // Comparing the whole record also shows that an interstitial bid carries no size, while the
    // rewarded one at index 1 asks for 320 by 480. The indices rely on the order interstitial,
    // rewarded, banner.
    EXPECT_EQ(bids[0], json({{"service", "bidding"}, {"call", "RequestBid"}, {"format", "interstitial"}, {"slotId", "slot-inter"}}));
    EXPECT_EQ(bids[1]["width"], 320);
    EXPECT_EQ(bids[1]["height"], 480);
    EXPECT_EQ(bids[1]["slotId"], "slot-rv");
    EXPECT_EQ(bids[2]["width"], c.bannerWidth);
    EXPECT_EQ(bids[2]["height"], c.bannerHeight);

    const auto extras = Calls("mediation", "SetLocalExtraParameter");
    ASSERT_EQ(extras.size(), 3u);
    for (const auto& extra : extras) EXPECT_EQ(extra["key"], c.extraKey);
    EXPECT_EQ(Calls("mediation", "SetBannerPlacement")[0]["placement"], "MY_BANNER_PLACEMENT");
    EXPECT_TRUE(Logged("Interstitial loaded"));
    EXPECT_FALSE(Logged("Loading Interstitial"));  // the bid path loads without that line

    // A reload after a dismissal goes straight to the mediation SDK.
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, nullptr);
    // The ad panel has to be up before its close button can be found.
    Step();
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    Advance(1);
    // Still the three bids of start-up, although the interstitial has now been loaded twice.
    EXPECT_EQ(Calls("bidding", "RequestBid").size(), 3u);
    EXPECT_EQ(CountCalls("mediation", "Load", "interstitial"), 2);
}

// The tablet case also fails all three bids, so the two rows cover both banner sizes and both
// extra keys.
INSTANTIATE_TEST_SUITE_P(Bids, AdsWithBidding,
                         ::testing::Values(BidCase{"PhoneWithBids", false, 0, "bid_response", 320, 50},
                                           BidCase{"TabletWithoutBids", true, 3, "bid_error", 728, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdBackOff, DelaysDoubleFromTwoSecondsUpToSixtyFour) {
    // The delay is two to the power of the attempt, capped at 64: attempt 5 gives 32, attempt 6
    // gives 64, and attempt 7 stays there. INT_MAX checks that the cap also holds where doubling
    // that often would overflow.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {INT_MAX, 64}};
    for (auto [attempt, delay] : cases) EXPECT_EQ(AdMediationManager::RetryDelaySeconds(attempt), delay) << attempt;
}

// Seven failures are queued before the start, so the first load and six retries fail and the
// eighth load succeeds. That is one failure more than the delays need to reach 64 seconds, which
// shows the cap being repeated.
TEST_F(Ads, FailedLoadsRetryWithGrowingDelaysAndASuccessStartsOver) {
    Prepare(AdSettings());
    Network().FailNextLoads(AdKind::Interstitial, 7);
    AdMediationManager& manager = StartAds();
    ASSERT_EQ(manager.interstitialRetryAttempt, 1);
    EXPECT_TRUE(Logged("Load failed: NoFill\nRetrying in 2s..."));
    EXPECT_TRUE(Logged("Interstitial failed to load with error code: NoFill"));

    // The retry waits its delay (plus the network's answer time) before it loads again.
    const int loadsBefore = CountCalls("mediation", "Load", "interstitial");
    // The first failure fell within StartAds, so its two-second delay cannot outlast the next two
    // seconds. After 1.5 seconds the retry is still pending, and after 2.5 it must have gone out.
    Advance(1.5);
    EXPECT_EQ(CountCalls("mediation", "Load", "interstitial"), loadsBefore);
    Advance(1.0);
    EXPECT_EQ(CountCalls("mediation", "Load", "interstitial"), loadsBefore + 1);

    // The delays add up to 190 seconds and eight answers at half a second make 4 more, so 194
    // seconds are enough for every retry and for the success that sets the counter back to 0.
    Advance(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * kLatency);
    EXPECT_EQ(manager.interstitialRetryAttempt, 0);
    std::vector<std::string> delays;
    // The searched text is 12 characters long, so the rest of the line from there on is the delay
    // itself, such as "2s...".
    for (const auto& line : engine::Log::Recent())
        if (auto at = line.find("Retrying in "); at != std::string::npos) delays.push_back(line.substr(at + 12));
    EXPECT_EQ(delays, (std::vector<std::string>{"2s...", "4s...", "8s...", "16s...", "32s...", "64s...", "64s..."}));

    // Queued once an interstitial is loaded, so it hits the reload after the dismissal and not the
    // ad about to be shown.
    Network().FailNextLoads(AdKind::Interstitial, 1);
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, nullptr);
    Step();
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    // Long enough for the reload to be answered, but well short of the two-second retry, so the
    // counter is read at 1.
    Advance(kLatency + 0.1);
    EXPECT_EQ(manager.interstitialRetryAttempt, 1);
    // One from the first failure at start-up and one from this reload, which shows that the delays
    // began again at two seconds. The longer delays, such as 32s, do not match this text.
    EXPECT_EQ(CountLogged("Retrying in 2s..."), 2);
}

TEST_F(Ads, AFailedRewardedLoadIsRetriedAfterItsDelayAndASuccessStartsOver) {
    Prepare(AdSettings());
    Network().FailNextLoads(AdKind::Rewarded, 2);
    AdMediationManager& manager = StartAds();
    EXPECT_EQ(manager.rewardedRetryAttempt, 1);
    EXPECT_EQ(manager.interstitialRetryAttempt, 0);  // each format counts its own failures
    // Two delays of 2 and 4 seconds and two answers of 0.5 make 7 seconds, with 0.1 to spare. By
    // then the first load and both retries have been made, and the third load has succeeded.
    Advance(2 + 4 + 2 * kLatency + 0.1);
    EXPECT_EQ(CountCalls("mediation", "Load", "rewarded"), 3);
    EXPECT_EQ(CountLogged("Loading rewarded ad"), 3);
    EXPECT_TRUE(Logged("Rewarded ad failed to load with error code: NoFill"));
    EXPECT_TRUE(Logged("Retrying in 4s..."));
    EXPECT_EQ(manager.rewardedRetryAttempt, 0);
    EXPECT_TRUE(AdvertisementManager::IsRewardedAdReady());
}

TEST_F(Ads, TheWaterfallOfAFailureIsLoggedWithMaskedCredentials) {
    Prepare(AdSettings());
    // The load fails with a code of its own choice here, while the waterfall entry below keeps its
    // own error text, No fill. The two are logged separately.
    Network().FailNextLoads(AdKind::Rewarded, 1, AdErrorCode::NetworkTimeout);
    StartAds();
    EXPECT_TRUE(Logged("Rewarded ad failed to load with error code: NetworkTimeout"));
    EXPECT_TRUE(Logged("Waterfall Name: Default Waterfall and Test Name: Control"));
    // The simulated latency of 0.5 seconds, written in milliseconds.
    EXPECT_TRUE(Logged("Waterfall latency was: 500 milliseconds"));
    EXPECT_TRUE(Logged("Network -> Simulated Network...latency: 500...credentials:  milliseconds...error: No fill"));
    EXPECT_TRUE(Logged("Network -> Simulated Network\n...adLoadState: AdLoaded\n...latency: 500 milliseconds\n...credentials: "));
    // Credentials appear by name behind asterisks. The last check makes sure that the text
    // sim-app-key is nowhere in the log.
    EXPECT_TRUE(Logged("Info: *** app_key"));
    EXPECT_TRUE(Logged("Info: *** placement_id"));
    EXPECT_FALSE(Logged("sim-app-key"));
}

// Follows one interstitial through its three moments: the show call, the paid impression one step
// later, and the dismissal. Each moment adds its own attribution record, so the records are
// fetched again every time.
TEST_F(Ads, AShownInterstitialRunsItsCallbacksCountsAndReportsRevenue) {
    PeloraSDKSettings settings = AdSettings();
    settings.Analytics = true;
    settings.AttributionAdvanced = true;
    Prepare(settings);
    services().Attribution().Start(AttributionConfig{"app"});
    RemoteConfigValues::cooldown_between_INTs = 30;
    StartAds();
    std::vector<std::string> order;

    AdvertisementManager::ShowInterstitial([&] { order.push_back("start"); }, [&] { order.push_back("finish"); },
                                           [&] { order.push_back("failed"); });
    // The start callback runs inside ShowInterstitial itself, before any step has passed.
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    // The first counter counts requests and the second the ads that were shown. They differ when
    // no ad is ready.
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialCalled, 1);
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialsShow, 1);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"interstitialCalled", "interstitialFilled"}));
    EXPECT_TRUE(Logged("Showing Interstitial"));
    EXPECT_TRUE(Logged("is CanShow Interstital - True"));
    auto revenue = Calls("attribution", "TrackAdRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    // This record comes from the show call and carries a condition as its callback parameter. The
    // record of the paid impression, checked further down, carries none.
    EXPECT_EQ(revenue[0]["callbackParameters"], json::parse(R"([["condition","interstitialStarted"]])"));
    EXPECT_EQ(revenue[0]["adRevenueUnit"], "rv-unit");  // the start record names the last loaded ad, of either format

    Step();  // the impression is paid for
    EXPECT_TRUE(Logged("Interstitial revenue paid"));
    const auto impression = Calls("analytics", "LogEvent").back();
    EXPECT_EQ(impression["name"], "ad_impression");
    // The whole parameter object is compared, so an extra or missing field fails as well. The same
    // 0.012 must reach analytics, attribution and the social SDK.
    EXPECT_EQ(impression["parameters"], json({{"ad_platform", "ad_mediation"}, {"ad_unit_name", "inter-unit"}, {"ad_format", "INTER"},
                                              {"ad_source", "Simulated Network"}, {"currency", "USD"}, {"value", 0.012}}));
    revenue = Calls("attribution", "TrackAdRevenue");
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[1]["source"], AttributionService::kAdRevenueSourceMediation);
    EXPECT_EQ(revenue[1]["revenue"], 0.012);
    EXPECT_EQ(revenue[1]["currency"], "USD");
    EXPECT_TRUE(revenue[1]["callbackParameters"].empty());
    const auto social = Calls("social", "LogAppEvent");
    ASSERT_EQ(social.size(), 1u);
    // The social SDK gets the ad format as the event name and the revenue as the value to sum.
    // That value is compared as a float, hence the 0.012f.
    EXPECT_EQ(social[0]["name"], "INTER");
    EXPECT_FLOAT_EQ(social[0]["valueToSum"].get<float>(), 0.012f);

    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    EXPECT_EQ(order, (std::vector<std::string>{"start", "finish"}));
    EXPECT_TRUE(Logged("Interstitial dismissed"));
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialsComplete, 1);
    EXPECT_EQ(AnalyticsEvents().back(), "interstitialClosed");
    // The dismissal starts the cooldown with the 30 seconds set above. The timer is exactly 30
    // because no time has passed since the tap.
    EXPECT_EQ(AdvertisementManager::InterstitialTimer, 30.0);
    EXPECT_TRUE(Logged("Loading Interstitial"));
    EXPECT_EQ(Calls("attribution", "TrackAdRevenue").back()["callbackParameters"], json::parse(R"([["condition","interstitialClosed"]])"));
}

TEST_F(Ads, AnInterstitialThatIsNotReadyRunsTheFailedCallbackOnly) {
    Prepare(AdSettings());
    // Uses up the load made at start-up. The retry is two seconds away, so no ad is ready when the
    // show is requested.
    Network().FailNextLoads(AdKind::Interstitial, 1);
    StartAds();
    std::vector<std::string> order;
    AdvertisementManager::ShowInterstitial([&] { order.push_back("start"); }, [&] { order.push_back("finish"); },
                                           [&] { order.push_back("failed"); });
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
    // The request is counted although nothing is shown, and no Show call reaches the mediation
    // SDK.
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialCalled, 1);
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialsShow, 0);
    EXPECT_TRUE(Calls("mediation", "Show").empty());
}

TEST_F(Ads, AFailedDisplayReloadsAtOnceAndKeepsTheFinishCallbackForTheNextDismissal) {
    Prepare(AdSettings());
    StartAds();
    // Queued after the ads have loaded, so the interstitial counts as ready and the failure comes
    // at display time, after the show request has been accepted.
    Network().FailNextDisplay(AdKind::Interstitial);
    int finished = 0;
    AdvertisementManager::ShowInterstitial(nullptr, [&] { ++finished; }, nullptr);
    Step();
    EXPECT_TRUE(Logged("Interstitial failed to display with error code: AdDisplayFailed"));
    // The load at start-up and the reload, which comes in the same step: a failed display has no
    // back-off delay, unlike a failed load.
    EXPECT_EQ(CountCalls("mediation", "Load", "interstitial"), 2);
    EXPECT_EQ(finished, 0);

    // This show brings no finish callback of its own, so the count can rise only through the one
    // left over from the interstitial.
    AdvertisementManager::ShowRewardedAd(nullptr, nullptr, nullptr, nullptr, "double");
    Step();
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    EXPECT_EQ(finished, 1);  // finish callbacks wait for the next dismissal of either format
}

TEST_F(Ads, PacingHoldsInterstitialsBackForTheRemoteGraceAndAfterEachAd) {
    PeloraSDKSettings settings = AdSettings();
    settings.isIntGraceTime = true;
    Prepare(settings);
    StartAds();
    EXPECT_TRUE(AdvertisementManager::IsCanShowInterstital);  // no remote values yet: nothing holds back

    // The value is set before the event is raised, because the handler copies it into the timer at
    // once.
    RemoteConfigValues::int_grace_time = 10;
    RemoteConfigManager::OnRemoteConfigValuesReceived.Invoke();
    EXPECT_EQ(AdvertisementManager::InterstitialTimer, 10.0);
    // The flag changes with the frame and not with the event, so a step must pass before it reads
    // false.
    Step();
    EXPECT_FALSE(AdvertisementManager::IsCanShowInterstital);
    bool failed = false;
    // An interstitial held back by pacing is refused like one that is not loaded: the failed
    // callback runs within the call.
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Logged("is CanShow Interstital - False"));

    // The two advances straddle the end of the ten seconds: after 9.9 the timer is still running,
    // and after 10.1 it has run out.
    Advance(9.9);
    EXPECT_FALSE(AdvertisementManager::IsCanShowInterstital);
    Advance(0.2);
    EXPECT_TRUE(AdvertisementManager::IsCanShowInterstital);

    // Each dismissal starts the cooldown of its format, which holds the next interstitial back.
    RemoteConfigValues::cooldown_between_INTs = 5;
    RemoteConfigValues::cooldown_after_RVs = 3;
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, nullptr);
    Step();
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    // Waits for the reload to be answered, so that the refusal below comes from the cooldown and
    // not from a missing ad. The 0.6 seconds are well within the five-second cooldown.
    Advance(kLatency + 0.1);
    EXPECT_FALSE(AdvertisementManager::IsCanShowInterstital);
    EXPECT_EQ(CountCalls("mediation", "Show", "interstitial"), 1);
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, nullptr);
    EXPECT_EQ(CountCalls("mediation", "Show", "interstitial"), 1);
    // With the 0.6 seconds above, 5.6 seconds have passed since the dismissal, more than the
    // cooldown of 5.
    Advance(5);
    EXPECT_TRUE(AdvertisementManager::IsCanShowInterstital);

    AdvertisementManager::ShowRewardedAd(nullptr, nullptr, nullptr, nullptr, "double");
    Step();
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    // The cooldown after a rewarded video is 3 seconds, so interstitials are still held back at
    // 2.9 and free again at 3.1.
    Advance(2.9);
    EXPECT_FALSE(AdvertisementManager::IsCanShowInterstital);
    Advance(0.2);
    EXPECT_TRUE(AdvertisementManager::IsCanShowInterstital);
}

TEST_F(Ads, WithoutTheGraceSwitchATimerNeverHoldsInterstitialsBack) {
    Prepare(AdSettings());
    StartAds();
    // Set directly and far longer than one step, so a timer that had any effect would show in the
    // flag or in the value.
    AdvertisementManager::SetInterstitialTimer(100);
    Step();
    EXPECT_TRUE(AdvertisementManager::IsCanShowInterstital);
    EXPECT_EQ(AdvertisementManager::InterstitialTimer, 100.0);  // and it does not run down either
}

TEST_F(Ads, RewardedRequestsAreCountedPerVideoNameInOrderOfFirstRequest) {
    Prepare(AdSettings());
    // Keeps rewarded ads from ever being ready in this test, so each of the three requests ends in
    // its failed callback.
    Network().FailNextLoads(AdKind::Rewarded, 100);
    StartAds();
    int failed = 0;
    for (const char* name : {"double", "double", "revive"})
        AdvertisementManager::ShowRewardedAd(nullptr, nullptr, [&] { ++failed; }, nullptr, name);
    const auto& list = AdvertisementManager::adsLevelInfoModel.rewardedVideoData;
    // Two entries for three requests: the repeated name raises the count of its entry to 2 and
    // does not add another. The size is asserted first because the entries are read by index.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].rewardedVideoName, "double");
    EXPECT_EQ(list[0].rewardedVideoCalled, 2);
    EXPECT_EQ(list[1].rewardedVideoName, "revive");
    EXPECT_EQ(list[1].rewardedVideoCalled, 1);
    EXPECT_EQ(list[0].rewardedVideoShow, 0);
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(CountLogged("Rewarded Ad not ready"), 3);
}

// The reward and the finish are separate events. The reward comes when the timer runs out with the
// ad still open, and the finish comes when the ad is closed.
TEST_F(Ads, ARewardedVideoPaysOnceItsTimerRanOutAndCoolsInterstitialsDown) {
    Prepare(AdSettings());
    RemoteConfigValues::cooldown_after_RVs = 20;
    StartAds();
    std::vector<std::string> order;
    AdvertisementManager::ShowRewardedAd([&] { order.push_back("start"); }, [&] { order.push_back("finish"); },
                                         [&] { order.push_back("failed"); }, [&] { order.push_back("reward"); }, "double");
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"rewardedCall", "rewardedFilled"}));
    Step();
    EXPECT_TRUE(Logged("Rewarded ad displayed"));
    // The panel appears with the step, so the label is looked up after it. The same label is read
    // again later, while the panel is still open.
    engine::Node* reward = app.Scenes().Find("SimulatedAd/Reward/Label");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetComponent<engine::Text>()->GetText(), "Reward in 3 s");

    // Just past the three seconds of the reward timer. The ad has not been closed yet, so finish
    // is still missing from the order.
    Advance(kRewardSeconds + 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "reward"}));
    EXPECT_EQ(reward->GetComponent<engine::Text>()->GetText(), "Reward earned");
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.rewardedVideoData[0].rewardedVideoComplete, 1);

    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    EXPECT_EQ(order, (std::vector<std::string>{"start", "reward", "finish"}));
    EXPECT_EQ(AnalyticsEvents().back(), "rewardedVideoRewardGranted");
    EXPECT_EQ(AdvertisementManager::InterstitialTimer, 20.0);
    EXPECT_TRUE(Logged("Loading rewarded ad"));
}

TEST_F(Ads, ARewardedVideoClosedEarlyPaysNothingButStillCountsAsGrantedAndCoolsDown) {
    Prepare(AdSettings());
    RemoteConfigValues::cooldown_after_RVs = 20;
    StartAds();
    int rewards = 0;
    int finished = 0;
    AdvertisementManager::ShowRewardedAd(nullptr, [&] { ++finished; }, nullptr, [&] { ++rewards; }, "double");
    // One of the three seconds, so the ad is clicked and closed before the reward is earned.
    Advance(1);
    ASSERT_TRUE(Tap("SimulatedAdMediation.ClickShownAd"));
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    // Runs past the moment when the reward would have been due, so a timer left running after the
    // close would be noticed.
    Advance(kRewardSeconds);

    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.rewardedVideoData[0].rewardedVideoShow, 1);
    // Counts earned rewards, not closed ads, so it stays at 0 while the video counts as shown.
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.rewardedVideoData[0].rewardedVideoComplete, 0);
    EXPECT_TRUE(Logged("Rewarded ad clicked"));
    const auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "rewardedVideoClicked"), events.end());
    EXPECT_EQ(events.back(), "rewardedVideoRewardGranted");
    // Still the full 20 seconds after three have passed, because the timer does not run down while
    // the grace switch is off.
    EXPECT_EQ(AdvertisementManager::InterstitialTimer, 20.0);
    EXPECT_EQ(FindButton("SimulatedAdMediation.CloseShownAd"), nullptr);  // the panel is gone
}

TEST_F(Ads, TheBannerIsShownOnceAndHiddenOnlyWhenShown) {
    Prepare(AdSettings());
    StartAds();
    // No banner has been shown yet, so this must not reach the SDK. Otherwise the count of
    // HideBanner calls below would be 2.
    AdvertisementManager::HideBanner();
    EXPECT_TRUE(Calls("mediation", "HideBanner").empty());
    AdvertisementManager::ShowBanner();
    AdvertisementManager::ShowBanner();
    EXPECT_EQ(Calls("mediation", "ShowBanner").size(), 1u);
    EXPECT_TRUE(AdvertisementManager::IsBannerActive);
    // The step lets the banner come up, which brings its revenue callback and the button tapped
    // below.
    Step();
    EXPECT_TRUE(Logged("Banner ad revenue paid"));
    ASSERT_TRUE(Tap("SimulatedAdMediation.ClickBanner"));
    EXPECT_TRUE(Logged("Banner ad clicked"));

    AdvertisementManager::HideBanner();
    Step();
    EXPECT_EQ(Calls("mediation", "HideBanner").size(), 1u);
    EXPECT_FALSE(AdvertisementManager::IsBannerActive);
    EXPECT_EQ(FindButton("SimulatedAdMediation.ClickBanner"), nullptr);
}

TEST_F(Ads, WithoutABannerUnitNoBannerIsMadeOrColoured) {
    PeloraSDKSettings settings = AdSettings();
    settings.mediationBannerAndroidAdUnit = "";
    Prepare(settings);
    StartAds();
    EXPECT_TRUE(Calls("mediation", "CreateBanner").empty());
    // The colour belongs to the banner, so it must be skipped together with CreateBanner.
    EXPECT_TRUE(Calls("mediation", "SetBannerBackgroundColor").empty());
}

TEST_F(Ads, WithAnalyticsAndAdvancedAttributionOffOnlyTheSocialSdkHearsOfRevenue) {
    Prepare(AdSettings());
    // Attribution is started here too, so that its silence comes from the settings and not from a
    // service that is not running.
    services().Attribution().Start(AttributionConfig{"app"});
    StartAds();
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, nullptr);
    Step();
    ASSERT_TRUE(Tap("SimulatedAdMediation.CloseShownAd"));
    // This covers all three records of an interstitial's life: its start, its paid impression and
    // its close.
    EXPECT_TRUE(Calls("attribution", "TrackAdRevenue").empty());
    for (const auto& event : AnalyticsEvents()) EXPECT_NE(event, "ad_impression");
    EXPECT_EQ(Calls("social", "LogAppEvent").size(), 1u);
}

TEST_F(Ads, ARemovedManagerLeavesNoListenerInTheFacade) {
    Prepare(AdSettings());
    AdMediationManager& manager = StartAds();
    EXPECT_EQ(AdvertisementManager::OnShowInterstitialEventHandler.Count(), 1u);
    engine::Destroy(&manager);
    // Lets the destruction take effect before the listeners are counted. From here on the manager
    // reference must not be used.
    Step();
    EXPECT_EQ(AdvertisementManager::OnShowInterstitialEventHandler.Count(), 0u);
    EXPECT_EQ(AdvertisementManager::OnShowRewardedVideoEventHandler.Count(), 0u);
    EXPECT_EQ(AdvertisementManager::OnShowBannerEventHandler.Count(), 0u);
    EXPECT_EQ(AdvertisementManager::OnHideBannerEventHandler.Count(), 0u);
    Advance(2);  // SDK callbacks still arriving reach nothing
}

}  // namespace
}  // namespace publisher::test
