// AdsTest: an ad manager on a node, with the simulated ad network filling every request after
// half a second, and helpers to reach the ad panels' buttons the way a tap does.
#pragma once

#include <string>
#include <vector>

#include "PublisherTest.h"
#include "engine/ui/Button.h"
#include "publisher/ads/AdMediationManager.h"
#include "publisher/services/SimulatedAdBidding.h"
#include "publisher/services/SimulatedAdMediation.h"

namespace publisher::test {

class AdsTest : public PublisherTest {
protected:
    static constexpr double kLatency = 0.5;
    static constexpr double kRewardSeconds = 3;

    static PeloraSDKSettings AdSettings() {
        PeloraSDKSettings settings = Off();
        settings.Mediation = true;
        settings.mediationSDKKey = "secret-sdk-key-123";
        settings.mediationInterstitialAndroidAdUnit = "inter-unit";
        settings.mediationRewardedVideoAndroidAdUnit = "rv-unit";
        settings.mediationBannerAndroidAdUnit = "banner-unit";
        settings.mediationInterstitialIOSAdUnit = "ios-inter-unit";
        settings.simulatedAdFillRate = 1;
        settings.simulatedAdLatencySeconds = kLatency;
        settings.simulatedRewardedSeconds = kRewardSeconds;
        return settings;
    }

    // Settings written, stand-ins made; the manager is not there yet.
    void Prepare(const PeloraSDKSettings& settings) {
        UseSettings(settings);
        services();
    }

    // The manager started, the SDK initialised and the first loads answered.
    AdMediationManager& StartAds() {
        AdMediationManager& manager = scene().CreateNode("SDK").AddComponent<AdMediationManager>();
        Advance(1);
        return manager;
    }

    SimulatedAdMediation& Network() { return Service<SimulatedAdMediation>(services().Mediation()); }
    SimulatedAdBidding& Bidding() { return Service<SimulatedAdBidding>(services().Bidding()); }

    // The active button bound to `handler` in the kept-across-loads scene (where ad panels live).
    engine::Button* FindButton(const std::string& handler) {
        std::vector<engine::Button*> buttons;
        for (const auto& root : app.Scenes().PersistentScene().Roots()) root->GetComponentsInChildren(buttons);
        for (engine::Button* button : buttons)
            for (const auto& name : button->HandlerNames())
                if (name == handler) return button;
        return nullptr;
    }
    bool Tap(const std::string& handler) {
        engine::Button* button = FindButton(handler);
        return button && button->Click();
    }

    std::vector<std::string> CallNames(const std::string& service) {
        std::vector<std::string> names;
        for (const auto& c : Calls(service)) names.push_back(c["call"]);
        return names;
    }
    int CountCalls(const std::string& service, const std::string& call, const std::string& format = "") {
        int n = 0;
        for (const auto& c : Calls(service, call)) n += format.empty() || c.value("format", "") == format;
        return n;
    }
};

}  // namespace publisher::test
