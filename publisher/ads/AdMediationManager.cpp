// AdMediationManager: start-up, the three formats with their callbacks, back-off, revenue reports
// and waterfall diagnostics. Every SDK callback reaches the manager through a weak handle.
//
// [SECTION] start-up
// [SECTION] interstitial
// [SECTION] rewarded video
// [SECTION] banner
// [SECTION] revenue
// [SECTION] diagnostics
#include "publisher/ads/AdMediationManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Numbers.h"
#include "publisher/WhileAlive.h"
#include "publisher/config/RemoteConfigValues.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

namespace {

// Both the analytics impression event and the attribution record label their amounts with this
// code. adInfo.revenue is passed on as it comes, so a change here would relabel the sums, not
// convert them.
constexpr const char* kCurrency = "USD";

// The current service is looked up at each use rather than kept in a member, so the manager holds
// no pointer of its own to it.
AdMediationService& Mediation() { return PublisherServices::Current().Mediation(); }
AnalyticsService& Analytics() { return PublisherServices::Current().Analytics(); }

std::string CodeName(const AdError& error) { return std::string(AdErrorCodeName(error.code)); }

// Shared by TrackAdRevenue, which sends the record as it is, and SendAttributionRevenueData, which
// adds a "condition" parameter to it. A field added here therefore shows up in both kinds of
// report.
AdRevenue RevenueRecord(const AdInfo& adInfo) {
    AdRevenue revenue;
    revenue.source = AttributionService::kAdRevenueSourceMediation;
    revenue.revenue = adInfo.revenue;
    revenue.currency = kCurrency;
    revenue.adRevenueNetwork = adInfo.networkName;
    revenue.adRevenueUnit = adInfo.adUnitIdentifier;
    revenue.adRevenuePlacement = adInfo.placement;
    return revenue;
}

// A bid answer (response or error) handed to the mediation SDK under `key`, then the load.
template <class SetExtra, class LoadUnit>
auto PassBid(engine::Ref<AdMediationManager> self, const char* key, SetExtra setExtra, LoadUnit load) {
    // The answer can arrive after the manager is gone, so the closure holds a Ref and asks it
    // again at call time; a null result drops the answer. `key` is captured as a bare pointer, so
    // the caller must pass a string that outlives the request, as the service's key constants do.
    return [self, key, setExtra, load](const nlohmann::json& answer) {
        if (AdMediationManager* manager = self.Get()) {
            // The extra goes in before the load so that the request can carry it. An error answer
            // takes the same path under its own key, which means a failed bid still ends in a
            // load.
            setExtra(*manager, key, answer);
            load(*manager);
        }
    };
}

}  // namespace

// --- [SECTION] start-up ---------------------------------------------------------------------------

void AdMediationManager::Start() {
    // This runs ahead of the mediation check, so the prefab is loaded even when the manager is
    // about to destroy itself.
    loadingViewPrefab = engine::Resources::Load(kLoadingViewPath);
    // `settings` is filled by AdvertisementManager::Awake, which has to run before Start.
    if (!settings->Mediation) {
        engine::Destroy(this);
        // Without this return the rest of Start would still run and bring up the SDK for a manager
        // already marked for destruction. No façade listener has been added yet, so OnDestroy then
        // has nothing to remove.
        return;
    }
    mediationSdkKey = settings->mediationSDKKey;
    // The bidding SDK is set up before mediation because OnSdkInitialized leads straight to the
    // first bid requests, which need the slot ids. With Bidding off, these ids are left unset and
    // each format loads directly.
    if (settings->Bidding) {
        biddingAppId = settings->biddingAndroidAppId;
        biddingInterstitialSlotID = settings->BiddingAndroidInterstitialSlotID;
        biddingRewardedVideoSlotID = settings->BiddingAndroidRewardedVideoSlotID;
        biddingBannerSlotID = settings->BiddingAndroidBannerSlotID;
        AdBiddingService& bidding = PublisherServices::Current().Bidding();
        bidding.Initialize(biddingAppId);
        bidding.SetMediationNetwork(AdBiddingService::kMediationNetwork);
    }
    interstitialAdUnitId = settings->mediationInterstitialAndroidAdUnit;
    rewardedAdUnitId = settings->mediationRewardedVideoAndroidAdUnit;
    bannerAdUnitId = settings->mediationBannerAndroidAdUnit;

    AdMediationService& mediation = Mediation();
    // Fixed: the consent record is not consulted here.
    mediation.SetHasUserConsent(true);
    mediation.SetIsAgeRestrictedUser(false);
    mediation.SetDoNotSell(true);
    // The listener is added before InitializeSdk, so the completion cannot be missed even if it is
    // reported during that call. The privacy flags, user id and key are likewise handed over
    // before the SDK starts.
    mediation.sdkInitialized.Add(WhileAlive(this, &AdMediationManager::OnSdkInitialized));
    mediation.SetUserId(GenerateUserID());
    mediation.SetSdkKey(mediationSdkKey);
    mediation.InitializeSdk();
    // Only now can show requests made through the façade's events reach this manager; a manager
    // that stopped at the mediation check never answers them.
    SubscribeToFacade();
}

void AdMediationManager::SubscribeToFacade() {
    // AdvertisementManager's methods of the same names raise these events, and the methods bound
    // here do the work. A braced list is evaluated left to right, so the ids land in the order
    // written; OnDestroy removes them by index and relies on that order.
    facadeListeners = {
        OnShowInterstitialEventHandler.Add(WhileAlive(this, &AdMediationManager::ShowInterstitial)),
        OnShowRewardedVideoEventHandler.Add(WhileAlive(this, &AdMediationManager::ShowRewardedAd)),
        OnShowBannerEventHandler.Add(WhileAlive(this, &AdMediationManager::ShowBanner)),
        OnHideBannerEventHandler.Add(WhileAlive(this, &AdMediationManager::HideBanner)),
    };
}

void AdMediationManager::OnDestroy() {
    // The façade's events outlive the manager; leave no listener behind in them.
    if (facadeListeners.size() != 4) return;
    // Each index must match its event's place in SubscribeToFacade. When a fifth listener is added
    // there, the size check above has to change too, or nothing would be removed.
    OnShowInterstitialEventHandler.Remove(facadeListeners[0]);
    OnShowRewardedVideoEventHandler.Remove(facadeListeners[1]);
    OnShowBannerEventHandler.Remove(facadeListeners[2]);
    OnHideBannerEventHandler.Remove(facadeListeners[3]);
    // Emptying the list makes a second call stop at the size check.
    facadeListeners.clear();
}

void AdMediationManager::OnSdkInitialized(const SdkConfiguration& /*configuration*/) {
    engine::Log::Info("AdMediationManager: the mediation SDK is initialised");
    // Each of the three adds its listeners first and then starts its first load or bid, so no ad
    // is requested before the SDK reports that it is ready.
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Both parameters are taken by value because a coroutine keeps its own copies across the wait; a
// reference to a caller's local would dangle by the time the load runs.
engine::Routine AdMediationManager::LoadAfter(float seconds, Load load) {
    co_await engine::WaitForSeconds(seconds);
    (this->*load)();
}

int AdMediationManager::RetryDelaySeconds(std::int32_t attempt) {
    // The clamp keeps the shift within 0 to 6: a negative shift is undefined and a large one would
    // overflow. Attempt 0 gives 1 s, attempt 3 gives 8 s, and attempt 6 or 40 gives 64 s.
    return 1 << std::clamp(attempt, 0, kMaxBackOffExponent);
}

// `attempt` is the caller's own counter, one per format, and the matching loaded event sets it
// back to 0. It is raised before the delay is worked out, so the first failure in a row waits 2 s,
// the second 4 s, and the sixth and later ones 64 s.
void AdMediationManager::ScheduleRetry(std::int32_t& attempt, const AdError& errorInfo, const char* failureLine, Load load) {
    // Saturating, because failures can go on for as long as the device is offline and a wrapped,
    // negative count would drop the delay to 1 s.
    attempt = engine::SaturatingAdd(attempt, 1);
    const int delay = RetryDelaySeconds(attempt);
    engine::Log::Warning("Load failed: " + CodeName(errorInfo) + "\nRetrying in " + engine::FormatInt(delay) + "s...");
    engine::Log::Warning(failureLine + CodeName(errorInfo));
    StartCoroutine(LoadAfter(static_cast<float>(delay), load), "LoadAfter");
    LogWaterfall(errorInfo.waterfallInfo, WaterfallOf::LoadFailure);
}

void AdMediationManager::RunFinishCallbacks() {
    // Taken first, so a callback that asks for the next ad queues its own finish for later.
    std::vector<AdCallback> callbacks = std::move(OnFinishAdEventHandler);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before callbacks can add to it.
    OnFinishAdEventHandler.clear();
    for (const AdCallback& callback : callbacks)
        if (callback) callback();
}

void AdMediationManager::SendStartRevenueData(const char* conditionName) {
    // Empty until the first interstitial or rewarded video has loaded; nothing is reported before
    // that.
    if (!onStartAdInfo) return;
    SendAttributionRevenueData(*onStartAdInfo, conditionName);
}

// --- [SECTION] interstitial ---------------------------------------------------------------------

void AdMediationManager::InitializeInterstitialAds() {
    // Listeners go in before the first load below, so that its result finds them in place.
    FullscreenAdCallbacks& callbacks = Mediation().interstitial;
    callbacks.loaded.Add(WhileAlive(this, &AdMediationManager::OnInterstitialLoadedEvent));
    callbacks.loadFailed.Add(WhileAlive(this, &AdMediationManager::OnInterstitialLoadFailedEvent));
    callbacks.displayFailed.Add(WhileAlive(this, &AdMediationManager::OnInterstitialDisplayFailedEvent));
    callbacks.hidden.Add(WhileAlive(this, &AdMediationManager::OnInterstitialHiddenEvent));
    callbacks.revenuePaid.Add(WhileAlive(this, &AdMediationManager::OnInterstitialRevenuePaidEvent));
    if (settings->Bidding) RequestInterstitialLAd();
    else LoadInterstitial();
}

void AdMediationManager::RequestInterstitialLAd() {
    // Only the first request of a run is pre-bid. Any later call, even one made while the bid is
    // still pending, loads directly, because the flag is cleared before the bid is sent.
    if (!IsInterstitialsFirstLoad) {
        Mediation().LoadInterstitial(interstitialAdUnitId);
        return;
    }
    IsInterstitialsFirstLoad = false;
    // The lambdas capture nothing and take the manager as an argument, since PassBid supplies it
    // only once it has checked that it is still alive.
    auto setExtra = [](AdMediationManager& m, const char* key, const nlohmann::json& answer) {
        Mediation().SetInterstitialLocalExtraParameter(m.interstitialAdUnitId, key, answer);
    };
    auto load = [](AdMediationManager& m) { Mediation().LoadInterstitial(m.interstitialAdUnitId); };
    PublisherServices::Current().Bidding().RequestInterstitialBid(biddingInterstitialSlotID,
                                                                  PassBid(this, AdBiddingService::kBidResponseKey, setExtra, load),
                                                                  PassBid(this, AdBiddingService::kBidErrorKey, setExtra, load));
}

void AdMediationManager::LoadInterstitial() {
    engine::Log::Info("Loading Interstitial");
    Mediation().LoadInterstitial(interstitialAdUnitId);
}

void AdMediationManager::ShowInterstitial(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent) {
    // Counted before the readiness check, so interstitialCalled minus interstitialsShow is the
    // number of requests that were turned down.
    adsLevelInfoModel.interstitialCalled = engine::SaturatingAdd(adsLevelInfoModel.interstitialCalled, 1);
    Analytics().LogEvent("interstitialCalled");
    // Two conditions must hold: an ad is loaded, and the pacing flag kept by
    // CalculateInterstitialTimer allows one. If either fails, only the failure callback runs; the
    // start and finish callbacks of that request are dropped.
    if (Mediation().IsInterstitialReady(interstitialAdUnitId) && IsCanShowInterstital) {
        if (OnStartAdEvent) OnStartAdEvent();
        // Queued before the show call, so that the dismissal finds it whenever it is reported.
        // Empty callbacks are left out of the queue.
        if (OnFinishAdEvent) OnFinishAdEventHandler.push_back(std::move(OnFinishAdEvent));
        Mediation().ShowInterstitial(interstitialAdUnitId);
        adsLevelInfoModel.interstitialsShow = engine::SaturatingAdd(adsLevelInfoModel.interstitialsShow, 1);
        engine::Log::Info("Showing Interstitial");
        Analytics().LogEvent("interstitialFilled");
        SendStartRevenueData("interstitialStarted");
    } else if (OnFailedAdEvent) {
        OnFailedAdEvent();
    }
    engine::Log::Info(std::string("is CanShow Interstital - ") + (IsCanShowInterstital ? "True" : "False"));
}

void AdMediationManager::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Interstitial loaded");
    onStartAdInfo = adInfo;
    // The failure streak is over, so the next failed load waits 2 s again.
    interstitialRetryAttempt = 0;
    LogWaterfall(adInfo.waterfallInfo, WaterfallOf::Load);
}

void AdMediationManager::OnInterstitialLoadFailedEvent(const std::string& /*adUnitId*/, const AdError& errorInfo) {
    // The retry goes to LoadInterstitial and not to RequestInterstitialLAd, so no new bid is asked
    // for.
    ScheduleRetry(interstitialRetryAttempt, errorInfo, "Interstitial failed to load with error code: ", &AdMediationManager::LoadInterstitial);
}

void AdMediationManager::OnInterstitialDisplayFailedEvent(const std::string& /*adUnitId*/, const AdError& errorInfo, const AdInfo& /*adInfo*/) {
    // The finish callbacks stay queued for the next dismissal.
    engine::Log::Warning("Interstitial failed to display with error code: " + CodeName(errorInfo));
    // A new ad is requested at once, without back-off: the load itself had worked and the retry
    // counter was reset by it.
    LoadInterstitial();
}

void AdMediationManager::OnInterstitialHiddenEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Interstitial dismissed");
    // The finish callbacks run before the cooldown is set, so an interstitial requested from
    // inside one is judged by the pacing flag as it stood before this dismissal.
    RunFinishCallbacks();
    adsLevelInfoModel.interstitialsComplete = engine::SaturatingAdd(adsLevelInfoModel.interstitialsComplete, 1);
    Analytics().LogEvent("interstitialClosed");
    // While InterstitialTimer is above zero and isIntGraceTime is on, CalculateInterstitialTimer
    // keeps IsCanShowInterstital false. With isIntGraceTime off, the cooldown holds nothing back.
    SetInterstitialTimer(RemoteConfigValues::cooldown_between_INTs);
    LoadInterstitial();
    // Uses the event's own adInfo, because onStartAdInfo may already describe the ad that was just
    // requested.
    SendAttributionRevenueData(adInfo, "interstitialClosed");
}

void AdMediationManager::OnInterstitialRevenuePaidEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Interstitial revenue paid");
    TrackAdRevenue(adInfo);
}

// --- [SECTION] rewarded video -------------------------------------------------------------------

void AdMediationManager::InitializeRewardedAds() {
    FullscreenAdCallbacks& callbacks = Mediation().rewarded;
    callbacks.loaded.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdLoadedEvent));
    callbacks.loadFailed.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdLoadFailedEvent));
    callbacks.displayFailed.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdDisplayFailedEvent));
    callbacks.displayed.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdDisplayedEvent));
    callbacks.clicked.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdClickedEvent));
    callbacks.hidden.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdHiddenEvent));
    callbacks.receivedReward.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdReceivedRewardEvent));
    callbacks.revenuePaid.Add(WhileAlive(this, &AdMediationManager::OnRewardedAdRevenuePaidEvent));
    if (settings->Bidding) RequestBiddingRewardedAd();
    else LoadRewardedAd();
}

// Works like RequestInterstitialLAd with a flag of its own, so each full-screen format gets its
// one bid independently.
void AdMediationManager::RequestBiddingRewardedAd() {
    if (!IsRewardedFirstLoad) {
        Mediation().LoadRewardedAd(rewardedAdUnitId);
        return;
    }
    IsRewardedFirstLoad = false;
    auto setExtra = [](AdMediationManager& m, const char* key, const nlohmann::json& answer) {
        Mediation().SetRewardedAdLocalExtraParameter(m.rewardedAdUnitId, key, answer);
    };
    auto load = [](AdMediationManager& m) { Mediation().LoadRewardedAd(m.rewardedAdUnitId); };
    PublisherServices::Current().Bidding().RequestVideoBid(320, 480, biddingRewardedVideoSlotID,
                                                           PassBid(this, AdBiddingService::kBidResponseKey, setExtra, load),
                                                           PassBid(this, AdBiddingService::kBidErrorKey, setExtra, load));
}

void AdMediationManager::LoadRewardedAd() {
    engine::Log::Info("Loading rewarded ad");
    Mediation().LoadRewardedAd(rewardedAdUnitId);
}

RewardedVideoData* AdMediationManager::FindRewardedData(const std::string& name) {
    auto& list = adsLevelInfoModel.rewardedVideoData;
    auto it = std::find_if(list.begin(), list.end(), [&](const RewardedVideoData& d) { return d.rewardedVideoName == name; });
    // The pointer leads into the vector, so a push_back or a replacement of the level's counters
    // invalidates it. Use it at once and look it up again after running any callback.
    return it == list.end() ? nullptr : &*it;
}

void AdMediationManager::CheckAdsLevelRVInfo(const std::string& rv_name) {
    if (RewardedVideoData* data = FindRewardedData(rv_name)) {
        data->rewardedVideoCalled = engine::SaturatingAdd(data->rewardedVideoCalled, 1);
        return;
    }
    // The request being counted is the new entry's first, hence the 1. Adding an entry only when
    // the lookup fails keeps names unique: two requests for one name leave one entry with a count
    // of 2.
    adsLevelInfoModel.rewardedVideoData.push_back(RewardedVideoData{rv_name, 1, 0, 0});
}

void AdMediationManager::ShowRewardedAd(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent,
                                        AdCallback OnFinishRewardedVideoWithSuccessEvent, std::string videoName) {
    // The reward event carries no video name, so it is remembered here for
    // OnRewardedAdReceivedRewardEvent to find the right counter.
    lastRewardedVideoName = videoName;
    Analytics().LogEvent("rewardedCall");
    CheckAdsLevelRVInfo(videoName);
    // Unlike interstitials, rewarded videos ignore the pacing flag. A request turned down here has
    // already been counted as called.
    if (!Mediation().IsRewardedAdReady(rewardedAdUnitId)) {
        if (OnFailedAdEvent) OnFailedAdEvent();
        engine::Log::Info("Rewarded Ad not ready");
        return;
    }
    if (OnStartAdEvent) OnStartAdEvent();
    if (OnFinishAdEvent) OnFinishAdEventHandler.push_back(std::move(OnFinishAdEvent));
    // A single slot, not a queue: each show overwrites it, even with an empty callback, so a
    // reward left over from an earlier video cannot be paid for this one.
    OnFinishRewardedVideoWithSuccessEventHandler = std::move(OnFinishRewardedVideoWithSuccessEvent);
    // Looked up again: the start callback may have begun a new level's counters.
    if (RewardedVideoData* data = FindRewardedData(videoName)) data->rewardedVideoShow = engine::SaturatingAdd(data->rewardedVideoShow, 1);
    engine::Log::Info("Showing rewarded ad");
    Mediation().ShowRewardedAd(rewardedAdUnitId);
    SendStartRevenueData("rewardedVideoStart");
    Analytics().LogEvent("rewardedFilled");
}

void AdMediationManager::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Rewarded ad loaded");
    onStartAdInfo = adInfo;
    rewardedRetryAttempt = 0;
    LogWaterfall(adInfo.waterfallInfo, WaterfallOf::Load);
}

void AdMediationManager::OnRewardedAdLoadFailedEvent(const std::string& /*adUnitId*/, const AdError& errorInfo) {
    // As with interstitials, retries load directly and do not bid again.
    ScheduleRetry(rewardedRetryAttempt, errorInfo, "Rewarded ad failed to load with error code: ", &AdMediationManager::LoadRewardedAd);
}

void AdMediationManager::OnRewardedAdDisplayFailedEvent(const std::string& /*adUnitId*/, const AdError& errorInfo, const AdInfo& /*adInfo*/) {
    engine::Log::Warning("Rewarded ad failed to display with error code: " + CodeName(errorInfo));
    LoadRewardedAd();
}

void AdMediationManager::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    engine::Log::Info("Rewarded ad displayed");
}

void AdMediationManager::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    engine::Log::Info("Rewarded ad clicked");
    Analytics().LogEvent("rewardedVideoClicked");
}

void AdMediationManager::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/, const AdReward& /*reward*/, const AdInfo& /*adInfo*/) {
    engine::Log::Info("Rewarded ad received reward");
    // Taken out and cleared before it runs, so a repeated reward event pays nothing more, and a
    // callback that shows another video can store its own reward without having it wiped
    // afterwards.
    AdCallback reward = std::move(OnFinishRewardedVideoWithSuccessEventHandler);
    OnFinishRewardedVideoWithSuccessEventHandler = nullptr;
    if (reward) reward();
    // Looked up after the callback, which may have replaced the level's counters; if the name is
    // no longer there, the completion is not counted.
    if (RewardedVideoData* data = FindRewardedData(lastRewardedVideoName))
        data->rewardedVideoComplete = engine::SaturatingAdd(data->rewardedVideoComplete, 1);
}

void AdMediationManager::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Rewarded ad dismissed");
    // Here the next load is requested before the finish callbacks run, the reverse of the
    // interstitial's order.
    LoadRewardedAd();
    RunFinishCallbacks();
    // A watched video also holds back interstitials, with a cooldown separate from the one between
    // two interstitials.
    SetInterstitialTimer(RemoteConfigValues::cooldown_after_RVs);
    SendAttributionRevenueData(adInfo, "rewardedVideoComplete");
    // Sent at every dismissal, with or without a reward.
    Analytics().LogEvent("rewardedVideoRewardGranted");
}

void AdMediationManager::OnRewardedAdRevenuePaidEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Rewarded ad revenue paid");
    TrackAdRevenue(adInfo);
}

// --- [SECTION] banner ---------------------------------------------------------------------------

void AdMediationManager::InitializeBannerAds() {
    AdMediationService& mediation = Mediation();
    mediation.banner.loaded.Add(WhileAlive(this, &AdMediationManager::OnBannerAdLoadedEvent));
    mediation.banner.loadFailed.Add(WhileAlive(this, &AdMediationManager::OnBannerAdLoadFailedEvent));
    mediation.banner.clicked.Add(WhileAlive(this, &AdMediationManager::OnBannerAdClickedEvent));
    mediation.banner.revenuePaid.Add(WhileAlive(this, &AdMediationManager::OnBannerAdRevenuePaidEvent));
    // Without a unit id no banner is created, though the listeners above stay registered.
    if (bannerAdUnitId.empty()) return;
    if (settings->Bidding) RequestBanner();
    else mediation.CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    // With bidding this comes before the bid's answer creates the banner; the SDK keeps it.
    mediation.SetBannerBackgroundColor(bannerAdUnitId, engine::Color::Black());
}

void AdMediationManager::RequestBanner() {
    const bool tablet = Mediation().IsTablet();
    auto setExtra = [](AdMediationManager& m, const char* key, const nlohmann::json& answer) {
        Mediation().SetBannerLocalExtraParameter(m.bannerAdUnitId, key, answer);
    };
    auto create = [](AdMediationManager& m) { m.CreateMediationBannerAd(); };
    // The bid names the size of the banner: 728 by 90 on a tablet, 320 by 50 otherwise. Either
    // answer, response or error, leads to CreateMediationBannerAd.
    PublisherServices::Current().Bidding().RequestBannerBid(tablet ? 728 : 320, tablet ? 90 : 50, biddingBannerSlotID,
                                                            PassBid(this, AdBiddingService::kBidResponseKey, setExtra, create),
                                                            PassBid(this, AdBiddingService::kBidErrorKey, setExtra, create));
}

void AdMediationManager::CreateMediationBannerAd() {
    Mediation().CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    Mediation().SetBannerPlacement(bannerAdUnitId, kBannerPlacement);
}

void AdMediationManager::ShowBanner() {
    // The flag records what was last asked for, not what is on screen, and makes repeated calls
    // harmless: a second ShowBanner in a row does not reach the SDK.
    if (IsBannerActive) return;
    Mediation().ShowBanner(bannerAdUnitId);
    SetIsBannerActive(true);
}

void AdMediationManager::HideBanner() {
    if (!IsBannerActive) return;
    Mediation().HideBanner(bannerAdUnitId);
    SetIsBannerActive(false);
}

void AdMediationManager::OnBannerAdLoadedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    engine::Log::Info("Banner ad loaded");
}

void AdMediationManager::OnBannerAdLoadFailedEvent(const std::string& /*adUnitId*/, const AdError& errorInfo) {
    // Only logged; the back-off of the full-screen formats is not used for the banner.
    engine::Log::Warning("Banner ad failed to load with error code: " + CodeName(errorInfo));
}

void AdMediationManager::OnBannerAdClickedEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    engine::Log::Info("Banner ad clicked");
}

void AdMediationManager::OnBannerAdRevenuePaidEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    engine::Log::Info("Banner ad revenue paid");
    TrackAdRevenue(adInfo);
}

// --- [SECTION] revenue --------------------------------------------------------------------------

void AdMediationManager::TrackAdRevenue(const AdInfo& adInfo) {
    PublisherServices& services = PublisherServices::Current();
    // Analytics and attribution each have their own switch in the settings; the social event below
    // is sent regardless of both.
    if (settings->Analytics) {
        services.Analytics().LogEvent(AnalyticsService::kEventAdImpression,
                                      {{AnalyticsService::kParameterAdPlatform, std::string(AdMediationService::kAdPlatform)},
                                       {AnalyticsService::kParameterAdUnitName, adInfo.adUnitIdentifier},
                                       {AnalyticsService::kParameterAdFormat, adInfo.adFormat},
                                       {AnalyticsService::kParameterAdSource, adInfo.networkName},
                                       {AnalyticsService::kParameterCurrency, std::string(kCurrency)},
                                       {AnalyticsService::kParameterValue, adInfo.revenue}});
    }
    if (settings->AttributionAdvanced) services.Attribution().TrackAdRevenue(RevenueRecord(adInfo));
    // The ad format itself serves as the event name, and the amount is narrowed to float for this
    // call alone.
    services.Social().LogAppEvent(adInfo.adFormat, static_cast<float>(adInfo.revenue));
}

void AdMediationManager::SendAttributionRevenueData(const AdInfo& adInfo, const std::string& conditionName) {
    if (!settings->AttributionAdvanced) return;
    AdRevenue revenue = RevenueRecord(adInfo);
    // The condition tells these records, sent when an ad starts or closes, from the plain one
    // TrackAdRevenue sends when revenue is paid.
    revenue.AddCallbackParameter("condition", conditionName);
    PublisherServices::Current().Attribution().TrackAdRevenue(revenue);
}

// --- [SECTION] diagnostics ----------------------------------------------------------------------

std::string AdMediationManager::PrintDictionaryValues(const std::map<std::string, std::string>& dictionary) {
    // A std::map iterates in key order, so the lines come out sorted by key, whatever order the
    // network supplied.
    for (const auto& [key, value] : dictionary) engine::Log::Info("*** " + key);
    return "";
}

void AdMediationManager::LogWaterfall(const std::optional<WaterfallInfo>& waterfall, WaterfallOf outcome) {
    // The waterfall is optional in both ad and error data; without one there is nothing to print.
    if (!waterfall) return;
    engine::Log::Info("Waterfall Name: " + waterfall->name + " and Test Name: " + waterfall->testName);
    engine::Log::Info("Waterfall latency was: " + std::to_string(waterfall->latencyMillis) + " milliseconds");
    for (const NetworkResponseInfo& response : waterfall->networkResponses) {
        // Printed first: its lines come before the network's own.
        const std::string credentials = PrintDictionaryValues(response.credentials);
        const std::string latency = std::to_string(response.latencyMillis);
        // A successful load gets one field per line, with the error only if there is one, since
        // networks tried before the winner may have failed. A failed load gets a single line per
        // network that includes the error text even when it is empty.
        if (outcome == WaterfallOf::Load) {
            std::string line = "Network -> " + response.mediatedNetwork + "\n...adLoadState: " + response.adLoadState +
                               "\n...latency: " + latency + " milliseconds\n...credentials: " + credentials;
            if (!response.error.empty()) line += "\n...error: " + response.error;
            engine::Log::Info(line);
        } else {
            engine::Log::Info("Network -> " + response.mediatedNetwork + "...latency: " + latency + "...credentials: " + credentials +
                              " milliseconds...error: " + response.error);
        }
    }
}

}  // namespace publisher
