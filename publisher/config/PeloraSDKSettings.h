// PeloraSDKSettings: the publisher services' settings record, read from the shipped asset
// "PeloraSDK/Settings". Each section opens with the switch of its service; the record itself
// defines no defaults, every value comes from the asset. The last section tunes the in-process
// stand-ins of the outside services.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher/config/CustomRemoteConfigModel.h"

namespace publisher {

struct PeloraSDKSettings {
    static constexpr const char* SETTING_RESOURCES_PATH = "PeloraSDK/Settings";

    bool Social = false;
    std::string socialAppId;
    std::string socialClientId;

    bool ProgressionAnalytics = false;
    std::string progressionAnalyticsIosGameKey;
    std::string progressionAnalyticsIosSecretKey;
    std::string progressionAnalyticsAndroidGameKey;
    std::string progressionAnalyticsAndroidSecretKey;

    bool AttributionBasic = false;
    std::string attributionAppToken;
    std::string attributionLevelDataCompleteEventToken;
    std::string attributionLevelDataStartEventToken;

    bool StudioLogo = false;
    std::string studioLogoSprite;  // image name

    bool AttributionAdvanced = false;
    std::string attributionConsentToken;
    std::string attributionPurchaseRevenueToken;
    std::string attributionTestEventToken;

    bool Mediation = false;
    std::string mediationSDKKey;
    std::string mediationInterstitialAndroidAdUnit;
    std::string mediationRewardedVideoAndroidAdUnit;
    std::string mediationBannerAndroidAdUnit;
    std::string mediationInterstitialIOSAdUnit;
    std::string mediationRewardedVideoIOSAdUnit;
    std::string mediationBannerIOSAdUnit;

    bool AdNetwork = false;
    std::string adNetworkIOSAppKey;
    std::string adNetworkAndroidAppKey;

    bool Analytics = false;
    double int_sessions_grace = 0;
    double cooldown_between_INTs = 0;
    double cooldown_after_RVs = 0;
    bool show_int_if_fail = false;
    bool int_in_stage = false;
    std::optional<CustomRemoteConfigModel> customRemoteConfig;
    bool isIntGraceLevel = false;
    double int_ftue_grace_level = 0;
    bool isIntGraceTime = false;
    double int_ftue_grace_time = 0;
    bool isCloudMessagingEnabled = false;

    bool Bidding = false;
    std::string biddingAndroidAppId;
    std::string BiddingAndroidRewardedVideoSlotID;
    std::string BiddingAndroidInterstitialSlotID;
    std::string BiddingAndroidBannerSlotID;
    std::string biddingIOSAppId;
    std::string BiddingIOSRewardedVideoSlotID;
    std::string BiddingIOSInterstitialSlotID;
    std::string BiddingIOSBannerSlotID;

    bool rateUsScreen = false;
    std::string googlePlayLink;
    std::string appStoreLink;
    std::string appIcon;  // image name

    // The stand-in services: the simulated ad network's share of filled requests (0 to 1) and its
    // answer time, how long a rewarded video runs before it pays, and where remote values come
    // from (an http(s) URL, else a shipped asset path).
    double simulatedAdFillRate = 0;
    double simulatedAdLatencySeconds = 0;
    double simulatedRewardedSeconds = 0;
    std::string remoteConfigUrl;
    std::string remoteConfigAsset;

    // The IP-to-country service: a host ("name" or "name:port") that answers a GET on "/country/"
    // with the bare two-letter country code.
    std::string countryServiceHost;

    // The asset, or null when it is missing or unreadable (logged once per application).
    static std::shared_ptr<const PeloraSDKSettings> Load();
    // The asset, or a record with every service off when there is none.
    static std::shared_ptr<const PeloraSDKSettings> LoadOrOff();

    // Fields that replace the asset's in this application's record (a test run's); they apply from
    // the next Load on. Check them with OverridesProblem first.
    static void SetOverrides(nlohmann::json fields);
    // Empty when every field names one of the record's with a value of its kind, else the first
    // problem, such as "isIntGraceTime must be a boolean".
    static std::string OverridesProblem(const nlohmann::json& fields);

    // Reads a settings object; fields that are missing or of the wrong type are logged by name
    // (never by value, some are secrets) and keep their off/empty value.
    static PeloraSDKSettings FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

}  // namespace publisher
