// SimulatedAdMediation: the in-process ad-mediation SDK and its one simulated ad network. A load
// answers after the settings' latency and fills with the settings' fill rate; a shown interstitial
// or rewarded video is a full-screen panel that the player closes (the rewarded one pays once its
// timer has run out), and the banner is a strip at the bottom of the screen. Tests can make loads
// and displays fail, and a test run's configuration sets each format's fill rate and its first
// failures.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/services/AdMediationService.h"
#include "publisher/services/ServiceScheduler.h"
#include "publisher/services/SimulatedAdViews.h"
#include "publisher/services/SimulatedServicesConfig.h"

namespace publisher {

enum class AdKind { Interstitial, Rewarded, Banner };

class SimulatedAdMediation : public AdMediationService {
public:
    static constexpr const char* kNetworkName = "Simulated Network";
    static constexpr double kInitSeconds = 0.1;
    static constexpr double kBannerRetrySeconds = 30;

    SimulatedAdMediation(ServiceScheduler& scheduler, const PeloraSDKSettings& settings, const SimulatedServicesConfig& test);

    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetUserId(const std::string& userId) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized; }
    bool IsTablet() const override { return tablet; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdKind::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(AdKind::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override { Show(AdKind::Interstitial, adUnitId); }
    void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, nlohmann::json value) override {
        SetExtra(AdKind::Interstitial, adUnitId, key, std::move(value));
    }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdKind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(AdKind::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(AdKind::Rewarded, adUnitId); }
    void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, nlohmann::json value) override {
        SetExtra(AdKind::Rewarded, adUnitId, key, std::move(value));
    }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, nlohmann::json value) override {
        SetExtra(AdKind::Banner, adUnitId, key, std::move(value));
    }
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // What the ad panel's buttons do.
    void CloseShownAd();
    void ClickShownAd();
    void ClickBanner(const std::string& adUnitId);

    // For tests: the next `count` loads or displays of a kind fail with `code`.
    void FailNextLoads(AdKind kind, int count, AdErrorCode code = AdErrorCode::NoFill);
    void FailNextDisplays(AdKind kind, int count, AdErrorCode code = AdErrorCode::AdDisplayFailed);
    void FailNextDisplay(AdKind kind, AdErrorCode code = AdErrorCode::AdDisplayFailed) { FailNextDisplays(kind, 1, code); }
    void SetTablet(bool isTablet) { tablet = isTablet; }

private:
    enum class SlotState { Idle, Loading, Ready, Showing };
    struct Slot {
        SlotState state = SlotState::Idle;
        AdInfo ad;
        std::map<std::string, nlohmann::json> extras;
        // banners only
        bool created = false;
        bool shown = false;
        std::string placement;
        engine::Color background = engine::Color::Clear();
    };
    struct Showing {
        AdKind kind = AdKind::Interstitial;
        std::string adUnitId;
        double rewardDue = 0;
        bool rewardGiven = false;
    };
    struct Forced {
        int loadFailures = 0;
        AdErrorCode loadCode = AdErrorCode::NoFill;
        int displayFailures = 0;
        AdErrorCode displayCode = AdErrorCode::AdDisplayFailed;
    };

    void Load(AdKind kind, const std::string& adUnitId);
    bool IsReady(AdKind kind, const std::string& adUnitId) const;
    void Show(AdKind kind, const std::string& adUnitId);
    void SetExtra(AdKind kind, const std::string& adUnitId, const std::string& key, nlohmann::json value);

    void StartLoad(AdKind kind, const std::string& adUnitId);
    void FinishLoad(AdKind kind, const std::string& adUnitId);
    // The reason this load or display fails, or nothing when it fills or shows.
    std::optional<AdErrorCode> LoadFailure(AdKind kind);
    std::optional<AdErrorCode> DisplayFailure(AdKind kind);
    void FailLoad(AdKind kind, const std::string& adUnitId, AdErrorCode code, const std::string& message);
    void FailDisplay(AdKind kind, const std::string& adUnitId, AdErrorCode code, const std::string& message);
    void ReportImpression(AdKind kind, const std::string& adUnitId);
    bool TickReward();
    void GrantReward();
    void ShowLoadedBanner(const std::string& adUnitId);

    AdInfo MakeAdInfo(AdKind kind, const std::string& adUnitId, bool filled, const std::string& error) const;
    FullscreenAdCallbacks& CallbacksOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
    std::map<std::string, Slot>& SlotsOf(AdKind kind) { return slots[static_cast<int>(kind)]; }
    const std::map<std::string, Slot>& SlotsOf(AdKind kind) const { return slots[static_cast<int>(kind)]; }

    ServiceScheduler& scheduler;
    double fillRates[3];  // per kind
    double latencySeconds;
    double rewardedSeconds;
    std::mt19937 random{20240601u};
    bool initialized = false;
    bool initializing = false;
    bool tablet = false;
    std::string sdkKey;
    std::map<std::string, Slot> slots[3];
    Forced forced[3];
    std::optional<Showing> showing;
    SimulatedAdViews views;
};

}  // namespace publisher
