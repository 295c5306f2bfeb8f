// RateUsView: the store page opens through the engine's URL check, http and https only.
#include "publisher/startup/RateUsView.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Product.h"
#include "publisher/WhileAlive.h"

namespace publisher {

namespace {
// Fills the rating screen and handles its buttons. Start loads the settings, shows icon, name and
// starting stars, and binds submit and cancel; StarButtonPressed stores the choice that
// RateUsButtonPressed later compares with the threshold.
constexpr int kStars = 5;
constexpr int kStartStars = 3;
}  // namespace

void RateUsView::Start() {
    settings = PeloraSDKSettings::LoadOrOff();
    if (appIcon) appIcon->sprite = settings->appIcon;
    if (gameNameText) gameNameText->SetText("Enjoying " + engine::Product::Name());
    EnableStars(false, kStars);
    EnableStars(true, kStartStars);
    if (submitButton) submitButton->AddListener("RateUsView.RateUsButtonPressed", WhileAlive(this, &RateUsView::RateUsButtonPressed));
    if (cancelButton) cancelButton->AddListener("RateUsView.CloseRateUsScreen", WhileAlive(this, &RateUsView::CloseRateUsScreen));
}

void RateUsView::EnableStars(bool enable, int count) {
    const int shown = std::clamp(count, 0, static_cast<int>(enabledStars.size()));
    for (int i = 0; i < shown; ++i)
        if (const auto& star = enabledStars[static_cast<std::size_t>(i)]) star->SetActive(enable);
}

void RateUsView::StarButtonPressed(int n) {
    rateValue = static_cast<float>(n);
    // All stars go dark first, since lighting n of them leaves the higher ones as they were: going
    // from 5 to 2 has to clear the last three.
    EnableStars(false, kStars);
    EnableStars(true, n);
}

void RateUsView::RateUsButtonPressed() {
    CloseRateUsScreen();
    // The comparison is strict: 3, which is also the value before a star is pressed, opens
    // nothing, while 4 does.
    if (rateValue > kStoreThreshold && settings) engine::OpenUrl::Open(settings->googlePlayLink);
}

void RateUsView::CloseRateUsScreen() { engine::Destroy(rateUsScreen ? rateUsScreen.Get() : &GetNode()); }

}  // namespace publisher
