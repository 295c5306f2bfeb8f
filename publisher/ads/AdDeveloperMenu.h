// AdDeveloperMenu: a hidden menu on the SDK object that lets a developer raise the ad façade's
// show requests in the running game. F9 or a long press in the top-left corner opens it; its
// buttons ask for an interstitial, a rewarded video or the banner, and a status area says what
// the ad manager answered. It only raises the façade's events, like a game would, and goes with
// its panel when the settings switch mediation off.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "publisher/ads/AdvertisementManager.h"

namespace publisher {

class AdDeveloperMenu : public engine::Component {
public:
    static constexpr const char* kKey = "F9";
    static constexpr float kLongPressSeconds = 1.5f;
    // Side of the corner square that takes the long press, as a share of the shorter screen side.
    static constexpr float kCornerShare = 0.1f;
    static constexpr const char* kRewardedVideoName = "developer_menu";
    static constexpr std::size_t kStatusLines = 4;

    // Wired by the builder: the menu's canvas (inactive while closed) and its status label.
    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Text> status;

    bool IsOpen() const { return panel && panel->ActiveSelf(); }
    void Open();
    void Close();

    // The panel's buttons.
    void ShowInterstitial();
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();

    void Start() override;
    void Update() override;

    // Whether a screen point lies in the corner that takes the long press.
    static bool InCorner(engine::Vec2 screenPixels);

private:
    void Toggle();
    void TrackLongPress();
    void Report(std::string line);
    // A callback that reports `line` while this menu is alive; show callbacks can outlive it.
    AdvertisementManager::AdCallback Reporter(std::string line);
    void ReportInterstitialRefused();
    void ReportBanner();
    // True when an ad manager listens to `event`; otherwise says so in the status.
    template <class Event>
    bool Heard(const Event& event);

    std::deque<std::string> lines;
    std::optional<int> pressFinger;  // the finger that went down in the corner
    float pressSeconds = 0;
    bool pressOpened = false;  // a held press opens the menu once
};

}  // namespace publisher
