// AdvertisementManager: the publisher's ad façade and the base of the ad manager. A game asks for
// ads through the static operations, which raise class-wide events the manager answers; the
// class also holds the interstitial pacing (a cooldown timer counted down every frame) and the
// ad counters of the current level.
// Spelt so on purpose (bindings, records and scripts use them): `IsCanShowInterstital`, `IsInterstitialdAdReady`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "publisher/ads/AdsLevelInfoModel.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

class AdvertisementManager : public engine::Component {
public:
    using AdCallback = std::function<void()>;

    // --- class-wide ----------------------------------------------------------------------------
    static inline engine::Event<AdCallback, AdCallback, AdCallback> OnShowInterstitialEventHandler;  // start, finish, failed
    static inline engine::Event<AdCallback, AdCallback, AdCallback, AdCallback, std::string> OnShowRewardedVideoEventHandler;  // + reward, video name
    static inline engine::Event<> OnShowBannerEventHandler;
    static inline engine::Event<> OnHideBannerEventHandler;
    static inline AdsLevelInfoModel adsLevelInfoModel;
    static inline double InterstitialTimer = 0;  // seconds of cooldown left
    static inline bool IsBannerActive = false;
    static inline bool IsCanShowInterstital = false;  // recomputed every frame
    static inline std::shared_ptr<const PeloraSDKSettings> settings;

    // --- per instance --------------------------------------------------------------------------
    std::vector<AdCallback> OnFinishAdEventHandler;  // run once at the next dismissal
    AdCallback OnFinishRewardedVideoWithSuccessEventHandler;
    std::int32_t interstitialRetryAttempt = 0;
    std::int32_t rewardedRetryAttempt = 0;

    // Any callback may be empty. With no manager listening nothing happens.
    static void ShowInterstitial(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent);
    static void ShowRewardedAd(AdCallback OnStartAdEvent, AdCallback OnFinishAdEvent, AdCallback OnFailedAdEvent,
                               AdCallback OnFinishRewardedVideoWithSuccessEvent, std::string videoName);
    static void ShowBanner();
    static void HideBanner();
    static bool IsInterstitialdAdReady();
    static bool IsRewardedAdReady();
    static void SetInterstitialTimer(double time) { InterstitialTimer = time; }
    static void SetIsBannerActive(bool isActive) { IsBannerActive = isActive; }
    // 64 random decimal digits, new at every start and never stored.
    static std::string GenerateUserID();

    void Awake() override;
    void Update() override { CalculateInterstitialTimer(); }
    void CalculateInterstitialTimer();
};

}  // namespace publisher
