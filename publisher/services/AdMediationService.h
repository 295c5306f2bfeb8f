// AdMediationService: the ad-mediation SDK as the ad manager drives it: privacy flags, user id and
// key, initialisation, and per format loading, readiness, showing and the callbacks. Callbacks
// arrive on the frame loop's thread.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "publisher/services/AdError.h"
#include "publisher/services/AdInfo.h"

namespace publisher {

// Defines the abstract boundary between the ad manager and the mediation SDK. Commands go in
// through virtual methods that mostly return nothing, and outcomes come back through public events
// that callers listen to and an implementation raises. The interstitial and rewarded formats share
// one callback type, while banners have a smaller one.
struct SdkConfiguration {
    // False until filled in, so a default configuration reads as a failed start.
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// The callbacks of the interstitial and the rewarded format; `receivedReward` only for rewarded.
struct FullscreenAdCallbacks {
    engine::Event<const std::string&, const AdInfo&> loaded;
    // Carries no AdInfo, since no ad was obtained; the waterfall, where there is one, is inside
    // the AdError.
    engine::Event<const std::string&, const AdError&> loadFailed;
    // Here an ad had been loaded, so the error comes together with the ad it concerns.
    engine::Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    engine::Event<const std::string&, const AdInfo&> displayed;
    engine::Event<const std::string&, const AdInfo&> clicked;
    engine::Event<const std::string&, const AdInfo&> hidden;
    engine::Event<const std::string&, const AdInfo&> revenuePaid;
    // Separate from hidden, so closing the ad does not by itself tell a listener that a reward was
    // earned.
    engine::Event<const std::string&, const AdReward&, const AdInfo&> receivedReward;
};

// Has no displayed, displayFailed or hidden event, so a listener cannot follow a banner's
// visibility from here.
struct BannerCallbacks {
    engine::Event<const std::string&, const AdInfo&> loaded;
    engine::Event<const std::string&, const AdError&> loadFailed;
    engine::Event<const std::string&, const AdInfo&> clicked;
    engine::Event<const std::string&, const AdInfo&> revenuePaid;
};

class AdMediationService {
public:
    // How analytics reports name this SDK as the ad platform.
    static constexpr const char* kAdPlatform = "ad_mediation";

    virtual ~AdMediationService() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Returns no result: sdkInitialized brings it, and its isSuccessfullyInitialized must be
    // checked, as the event can also report failure.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTablet() const = 0;

    // Loading is a request without a return value. The outcome comes through interstitial.loaded
    // or interstitial.loadFailed, and IsInterstitialReady can be asked before showing.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    // The value is any JSON, taken by value, so a whole bid answer can be handed over under
    // AdBiddingService::kBidResponseKey.
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, nlohmann::json value) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, nlohmann::json value) = 0;

    // The position is given at creation; no other method here changes it.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, nlohmann::json value) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    engine::Event<const SdkConfiguration&> sdkInitialized;
    // Two separate objects of one type, so a listener for both formats has to be added to both.
    FullscreenAdCallbacks interstitial;
    FullscreenAdCallbacks rewarded;
    BannerCallbacks banner;
};

}  // namespace publisher
