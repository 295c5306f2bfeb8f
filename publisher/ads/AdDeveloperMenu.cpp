// AdDeveloperMenu: opening (key, corner long press), the four requests and the status lines.
#include "publisher/ads/AdDeveloperMenu.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/WhileAlive.h"

namespace publisher {

namespace {
constexpr const char* kNobodyListening = "No ad manager is listening";
}

void AdDeveloperMenu::Start() {
    // All the menu can do is ask for ads; with mediation off nothing would answer.
    if (PeloraSDKSettings::LoadOrOff()->Mediation) return;
    // The panel is a node of its own, so removing only this component would leave it behind.
    if (panel) engine::Destroy(panel.Get());
    engine::Destroy(this);
}

void AdDeveloperMenu::Open() {
    if (panel) panel->SetActive(true);
}

void AdDeveloperMenu::Close() {
    if (panel) panel->SetActive(false);
}

void AdDeveloperMenu::Toggle() {
    if (IsOpen()) Close();
    else Open();
}

void AdDeveloperMenu::Update() {
    if (engine::Input::GetKeyDown(kKey)) Toggle();
    TrackLongPress();
}

// Screen y grows upward, so the top edge is the large values. On a 1080x1920 screen the side is
// 108, and the corner is x up to 108 and y from 1812.
bool AdDeveloperMenu::InCorner(engine::Vec2 screenPixels) {
    const float side = kCornerShare * std::min(engine::Screen::Width(), engine::Screen::Height());
    return screenPixels.x <= side && screenPixels.y >= engine::Screen::Height() - side;
}

// Follows one finger from its touch-down in the corner until it lifts or leaves. While one is
// followed, other fingers are ignored; the time starts to count on the update after the
// touch-down.
void AdDeveloperMenu::TrackLongPress() {
    const auto& touches = engine::Input::Touches();
    if (pressFinger) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const engine::Touch& t) { return t.fingerId == *pressFinger; });
        // Lifting the finger or sliding out of the corner ends the press.
        if (it == touches.end() || it->phase == engine::TouchPhase::Ended || !InCorner(it->position)) {
            pressFinger.reset();
            return;
        }
        // Unscaled: a game paused through the time scale must still open the menu.
        pressSeconds += engine::Time::unscaledDeltaTime;
        // The finger stays followed after the menu has opened, so closing the menu while still
        // holding does not open it again.
        if (pressOpened || pressSeconds < kLongPressSeconds) return;
        pressOpened = true;
        Open();
        return;
    }
    // Only a touch that begins in the corner counts; one that slides in from elsewhere never
    // starts a press.
    for (const engine::Touch& touch : touches) {
        if (touch.phase != engine::TouchPhase::Began || !InCorner(touch.position)) continue;
        pressFinger = touch.fingerId;
        pressSeconds = 0;
        pressOpened = false;
        return;
    }
}

// Keeps the newest four lines, dropping the oldest first, and rewrites the whole label each time.
// Lines are kept even without a label.
void AdDeveloperMenu::Report(std::string line) {
    lines.push_back(std::move(line));
    while (lines.size() > kStatusLines) lines.pop_front();
    if (!status) return;
    std::string text;
    for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
    status->SetText(std::move(text));
}

// The line is stored in the callback and copied into each report, so the callback may run more
// than once with the same text.
AdvertisementManager::AdCallback AdDeveloperMenu::Reporter(std::string line) {
    return [report = WhileAlive(this, &AdDeveloperMenu::Report), line = std::move(line)] { report(line); };
}

// Asked before each request: with no listener no callback would come back, and the status would
// stay silent after the press.
template <class Event>
bool AdDeveloperMenu::Heard(const Event& event) {
    if (event.Count() > 0) return true;
    Report(kNobodyListening);
    return false;
}

// Works out the reason from the façade's state at the time of the refusal, since the callback
// brings none.
void AdDeveloperMenu::ReportInterstitialRefused() {
    // The manager refuses when nothing is loaded or while the pacing cooldown runs.
    if (AdvertisementManager::IsCanShowInterstital) {
        Report("Interstitial not loaded yet");
        return;
    }
    // Rounded up, so 12.3 seconds left reads as 13 and a running cooldown never shows as 0.
    const int left = engine::CeilToInt(static_cast<float>(AdvertisementManager::InterstitialTimer));
    Report("Interstitial held back: " + engine::FormatInt(left) + " s of cooldown left");
}

void AdDeveloperMenu::ShowInterstitial() {
    if (!Heard(AdvertisementManager::OnShowInterstitialEventHandler)) return;
    AdvertisementManager::ShowInterstitial(Reporter("Interstitial showing"), Reporter("Interstitial closed"),
                                           WhileAlive(this, &AdDeveloperMenu::ReportInterstitialRefused));
}

void AdDeveloperMenu::ShowRewarded() {
    if (!Heard(AdvertisementManager::OnShowRewardedVideoEventHandler)) return;
    AdvertisementManager::ShowRewardedAd(Reporter("Rewarded video showing"), Reporter("Rewarded video closed"),
                                         Reporter("Rewarded video not loaded yet"), Reporter("Reward earned"), kRewardedVideoName);
}

// The banner requests take no callbacks here, so the status comes from the façade's flag, read
// right after the request. It tells what the flag says, not which button was pressed.
void AdDeveloperMenu::ReportBanner() { Report(AdvertisementManager::IsBannerActive ? "Banner shown" : "Banner hidden"); }

void AdDeveloperMenu::ShowBanner() {
    if (!Heard(AdvertisementManager::OnShowBannerEventHandler)) return;
    AdvertisementManager::ShowBanner();
    ReportBanner();
}

void AdDeveloperMenu::HideBanner() {
    if (!Heard(AdvertisementManager::OnHideBannerEventHandler)) return;
    AdvertisementManager::HideBanner();
    ReportBanner();
}

}  // namespace publisher
