// AdMediationManager: the ad manager. It starts the ad-mediation SDK (and the ad-bidding SDK,
// which pre-bids the first request of each format), keeps one interstitial and one rewarded
// video loaded with exponential back-off on failures, creates the banner, answers the façade's
// show requests, and reports every impression and its revenue to analytics, attribution and the
// social SDK.
// Spelt so on purpose (bindings, records and scripts use them): `RequestInterstitialLAd`, "Interstital".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "publisher/ads/AdvertisementManager.h"
#include "publisher/services/AdMediationService.h"

namespace publisher {

class AdMediationManager : public AdvertisementManager {
public:
    static constexpr const char* kLoadingViewPath = "PeloraSDK/Views/LoadingView";
    static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";
    static constexpr int kMaxBackOffExponent = 6;  // retries wait at most 2^6 = 64 s

    std::string mediationSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string biddingAppId;
    std::string biddingInterstitialSlotID;
    std::string biddingRewardedVideoSlotID;
    std::string biddingBannerSlotID;
    std::string lastRewardedVideoName;
    std::optional<AdInfo> onStartAdInfo;  // the last loaded ad, interstitial or rewarded
    engine::Template loadingViewPrefab;
    bool IsInterstitialsFirstLoad = true;
    bool IsRewardedFirstLoad = true;

    void Start() override;
    void OnDestroy() override;

    void InitializeInterstitialAds();
    void RequestInterstitialLAd();
    void LoadInterstitial();
    void ShowInterstitial(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent);

    void InitializeRewardedAds();
    void RequestBiddingRewardedAd();
    void LoadRewardedAd();
    void ShowRewardedAd(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent,
                        AdCallback OnFinishRewardedVideoWithSuccessEvent, std::string videoName);
    void CheckAdsLevelRVInfo(const std::string& rv_name);

    void InitializeBannerAds();
    void RequestBanner();
    void CreateMediationBannerAd();
    void ShowBanner();
    void HideBanner();

    void TrackAdRevenue(const AdInfo& adInfo);
    void SendAttributionRevenueData(const AdInfo& adInfo, const std::string& conditionName);
    // Logs each credential on its own line, the value masked: credentials are secrets of the
    // ad networks. Returns the empty text.
    static std::string PrintDictionaryValues(const std::map<std::string, std::string>& dictionary);
    // 2^min(6, attempt) seconds.
    static int RetryDelaySeconds(std::int32_t attempt);

    // --- SDK callbacks -------------------------------------------------------------------------
    void OnSdkInitialized(const SdkConfiguration& configuration);
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdError& errorInfo);
    void OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const AdError& errorInfo, const AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdError& errorInfo);
    void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const AdError& errorInfo, const AdInfo& adInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const AdError& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

private:
    using Load = void (AdMediationManager::*)();
    enum class WaterfallOf { Load, LoadFailure };

    void SubscribeToFacade();
    engine::Routine LoadAfter(float seconds, Load load);
    void ScheduleRetry(std::int32_t& attempt, const AdError& errorInfo, const char* failureLine, Load load);
    void RunFinishCallbacks();
    void SendStartRevenueData(const char* conditionName);
    RewardedVideoData* FindRewardedData(const std::string& name);
    static void LogWaterfall(const std::optional<WaterfallInfo>& waterfall, WaterfallOf outcome);

    std::vector<engine::ListenerId> facadeListeners;  // interstitial, rewarded, show banner, hide banner
};

}  // namespace publisher
