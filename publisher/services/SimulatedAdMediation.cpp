// SimulatedAdMediation: one slot per format and ad unit (idle, loading, ready, showing), the one
// full-screen ad on screen, and the calls as service-call records. Every callback comes at a later
// tick than the call that caused it, except those of the panel's own buttons.
#include "publisher/services/SimulatedAdMediation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SystemRegion.h"
#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {

// Plays an ad-mediation SDK in process, with the scheduler supplying the waits and a slot per ad
// unit holding the state. Load takes a slot from Idle to Loading, FinishLoad makes it Ready or
// Idle again, Show makes it Showing, and CloseShownAd returns it to Idle for another Load. Banners
// go another way: CreateBanner starts the load, and ShowBanner leaves a wish that FinishLoad also
// honours. Loads succeed only once InitializeSdk has finished, which needs a key from SetSdkKey
// first.
constexpr const char* kService = "mediation";
// This table, kKindNames and kRevenue are indexed by AdKind cast to int, so their entries must
// keep the enum's order. These names go into AdInfo::adFormat; kKindNames serves the records and
// the log.
constexpr const char* kFormatNames[] = {"INTER", "REWARDED", "BANNER"};
constexpr const char* kKindNames[] = {"interstitial", "rewarded", "banner"};
// What one impression of each format earns, in US dollars.
constexpr double kRevenue[] = {0.012, 0.02, 0.0008};

// NaN and infinity become the low bound, since clamp would let NaN through. With bounds 0 and 60,
// 75 gives 60 and -1 gives 0.
double Sanitised(double value, double low, double high) {
    if (!std::isfinite(value)) return low;
    return std::clamp(value, low, high);
}

// Four plain numbers in braces make a JSON array, in the order red, green, blue, alpha.
nlohmann::json ColorJson(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

// The format and ad unit are written after the caller's extra fields, so they win over fields of
// the same name.
void Record(const char* call, AdKind kind, const std::string& adUnitId, nlohmann::json more = nlohmann::json::object()) {
    more["format"] = kKindNames[static_cast<int>(kind)];
    more["adUnitId"] = adUnitId;
    RecordCall(kService, call, std::move(more));
}

}  // namespace

// Latency and reward time are copied out of the settings here, so later changes to the settings do
// not reach this object.
SimulatedAdMediation::SimulatedAdMediation(ServiceScheduler& scheduler, const PeloraSDKSettings& settings,
                                           const SimulatedServicesConfig& test)
    : scheduler(scheduler),
      latencySeconds(Sanitised(settings.simulatedAdLatencySeconds, 0, 60)),
      rewardedSeconds(Sanitised(settings.simulatedRewardedSeconds, 0, 600)) {
    for (int kind = 0; kind < 3; ++kind) {
        const SimulatedServicesConfig::AdFormat& format = test.ads[static_cast<std::size_t>(kind)];
        // A fill rate from the test run wins over the one in the settings; the result is a chance
        // from 0 (never fills) to 1 (always fills).
        fillRates[kind] = Sanitised(format.fill.value_or(settings.simulatedAdFillRate), 0, 1);
        FailNextLoads(static_cast<AdKind>(kind), format.failLoads, format.loadError);
        FailNextDisplays(static_cast<AdKind>(kind), format.failDisplays, format.displayError);
    }
}

// --- set-up -------------------------------------------------------------------------------------

void SimulatedAdMediation::SetHasUserConsent(bool consent) { RecordCall(kService, "SetHasUserConsent", {{"value", consent}}); }
void SimulatedAdMediation::SetIsAgeRestrictedUser(bool restricted) { RecordCall(kService, "SetIsAgeRestrictedUser", {{"value", restricted}}); }
void SimulatedAdMediation::SetDoNotSell(bool doNotSell) { RecordCall(kService, "SetDoNotSell", {{"value", doNotSell}}); }
void SimulatedAdMediation::SetUserId(const std::string& userId) { RecordCall(kService, "SetUserId", {{"userId", userId}}); }

void SimulatedAdMediation::SetSdkKey(const std::string& key) {
    // The key is a secret of the publisher's account: the record only says whether one came.
    RecordCall(kService, "SetSdkKey", {{"sdkKeySet", !key.empty()}});
    sdkKey = key;
}

void SimulatedAdMediation::InitializeSdk() {
    RecordCall(kService, "InitializeSdk");
    if (sdkKey.empty()) {
        engine::Log::Error("AdMediation: no SDK key, the SDK does not start");
        return;
    }
    // A repeated call is recorded but starts nothing, so sdkInitialized fires once however often
    // this is called.
    if (initialized || initializing) return;
    initializing = true;
    scheduler.After(kInitSeconds, [this] {
        // Set before the event goes out, so that a handler can load ads straight from the
        // callback.
        initialized = true;
        initializing = false;
        sdkInitialized.Invoke(SdkConfiguration{true, engine::SystemRegion::CountryCode()});
    });
}

// Replaces the count left from an earlier call rather than adding to it; 0 or less ends the forced
// failures.
void SimulatedAdMediation::FailNextLoads(AdKind kind, int count, AdErrorCode code) {
    forced[static_cast<int>(kind)].loadFailures = std::max(0, count);
    forced[static_cast<int>(kind)].loadCode = code;
}

void SimulatedAdMediation::FailNextDisplays(AdKind kind, int count, AdErrorCode code) {
    forced[static_cast<int>(kind)].displayFailures = std::max(0, count);
    forced[static_cast<int>(kind)].displayCode = code;
}

void SimulatedAdMediation::SetExtra(AdKind kind, const std::string& adUnitId, const std::string& key, nlohmann::json value) {
    Record("SetLocalExtraParameter", kind, adUnitId, {{"key", key}, {"value", value}});
    // Comes after the record, which needs its own copy of the value before it is moved away. The
    // extra is kept even when the ad unit has not been loaded yet.
    SlotsOf(kind)[adUnitId].extras[key] = std::move(value);
}

// --- loading ------------------------------------------------------------------------------------

void SimulatedAdMediation::Load(AdKind kind, const std::string& adUnitId) {
    Record("Load", kind, adUnitId);
    // Both refusals come before a slot is touched, so there is no state to undo and the caller may
    // simply try again later.
    if (!initialized) return FailLoad(kind, adUnitId, AdErrorCode::AdLoadFailed, "the SDK is not initialised");
    if (adUnitId.empty()) return FailLoad(kind, adUnitId, AdErrorCode::InvalidAdUnitId, "no ad unit id");
    Slot& slot = SlotsOf(kind)[adUnitId];
    // Such a call gets no callback of its own; the load already under way reports for it.
    if (slot.state != SlotState::Idle) return;  // already loading, loaded or on screen
    StartLoad(kind, adUnitId);
}

// The slot is marked before the wait begins, so a second Load in the meantime finds it busy and
// does not start another.
void SimulatedAdMediation::StartLoad(AdKind kind, const std::string& adUnitId) {
    SlotsOf(kind)[adUnitId].state = SlotState::Loading;
    scheduler.After(latencySeconds, [this, kind, adUnitId] { FinishLoad(kind, adUnitId); });
}

std::optional<AdErrorCode> SimulatedAdMediation::LoadFailure(AdKind kind) {
    Forced& f = forced[static_cast<int>(kind)];
    if (f.loadFailures > 0) {
        --f.loadFailures;
        return f.loadCode;
    }
    if (std::uniform_real_distribution<double>(0, 1)(random) < fillRates[static_cast<int>(kind)]) return std::nullopt;
    return AdErrorCode::NoFill;
}

// Spends one forced failure per call, so Show asks only once it knows that an ad is ready; there
// is no random part here.
std::optional<AdErrorCode> SimulatedAdMediation::DisplayFailure(AdKind kind) {
    Forced& f = forced[static_cast<int>(kind)];
    if (f.displayFailures <= 0) return std::nullopt;
    --f.displayFailures;
    return f.displayCode;
}

void SimulatedAdMediation::FinishLoad(AdKind kind, const std::string& adUnitId) {
    Slot& slot = SlotsOf(kind)[adUnitId];
    // Only a slot still waiting for its load may take the result.
    if (slot.state != SlotState::Loading) return;
    if (auto code = LoadFailure(kind)) {
        // Idle again before the callback, so that a loadFailed handler can call Load at once and
        // not be turned away as busy.
        slot.state = SlotState::Idle;
        AdError error{*code, "No ad to show", MakeAdInfo(kind, adUnitId, false, "No fill").waterfallInfo};
        Record("LoadFailed", kind, adUnitId, {{"code", AdErrorCodeName(*code)}});
        if (kind == AdKind::Banner) {
            banner.loadFailed.Invoke(adUnitId, error);
            // Banners refresh by themselves, so a failed one is asked for again later.
            scheduler.After(kBannerRetrySeconds, [this, adUnitId] {
                // Checked when the wait is over, because another load may have begun or finished
                // meanwhile. Each failure schedules one more try, so a banner keeps asking until
                // it fills.
                if (SlotsOf(AdKind::Banner)[adUnitId].state == SlotState::Idle) StartLoad(AdKind::Banner, adUnitId);
            });
        } else {
            CallbacksOf(kind).loadFailed.Invoke(adUnitId, error);
        }
        return;
    }
    slot.state = SlotState::Ready;
    slot.ad = MakeAdInfo(kind, adUnitId, true, "");
    // MakeAdInfo builds a fresh record without a placement, so the one given to SetBannerPlacement
    // is put back after each load.
    if (kind == AdKind::Banner) slot.ad.placement = slot.placement;
    // Handlers get a copy, as they may call back into this object and change the slot.
    const AdInfo ad = slot.ad;
    Record("Loaded", kind, adUnitId);
    if (kind != AdKind::Banner) return CallbacksOf(kind).loaded.Invoke(adUnitId, ad);
    banner.loaded.Invoke(adUnitId, ad);
    if (slot.shown) ShowLoadedBanner(adUnitId);
}

// Answers a load that never started. The delay of 0 means the next tick, so the caller's code
// finishes before its handler runs, and the latency setting plays no part.
void SimulatedAdMediation::FailLoad(AdKind kind, const std::string& adUnitId, AdErrorCode code, const std::string& message) {
    engine::Log::Warning(std::string("AdMediation: ") + kKindNames[static_cast<int>(kind)] + " [" + adUnitId + "] cannot load: " + message);
    scheduler.After(0, [this, kind, adUnitId, error = AdError{code, message, std::nullopt}] {
        if (kind == AdKind::Banner) banner.loadFailed.Invoke(adUnitId, error);
        else CallbacksOf(kind).loadFailed.Invoke(adUnitId, error);
    });
}

// Looks the unit up with find, as the method is const and asking must not create a slot; an
// unknown unit is simply not ready.
bool SimulatedAdMediation::IsReady(AdKind kind, const std::string& adUnitId) const {
    const auto& list = SlotsOf(kind);
    auto it = list.find(adUnitId);
    return it != list.end() && it->second.state == SlotState::Ready;
}

// Describes both outcomes. A filled ad carries the network's name and the format's revenue; a
// failed one has an empty name and revenue 0, though its waterfall still lists the network that
// was asked. Latency is turned into whole milliseconds: 0.25 seconds gives 250.
AdInfo SimulatedAdMediation::MakeAdInfo(AdKind kind, const std::string& adUnitId, bool filled, const std::string& error) const {
    const long latency = std::lround(latencySeconds * 1000);
    NetworkResponseInfo response{kNetworkName, filled ? "AdLoaded" : "FailedToLoad", latency,
                                 {{"app_key", "sim-app-key"}, {"placement_id", adUnitId}}, error};
    AdInfo ad;
    ad.adUnitIdentifier = adUnitId;
    ad.adFormat = kFormatNames[static_cast<int>(kind)];
    ad.networkName = filled ? kNetworkName : "";
    ad.revenue = filled ? kRevenue[static_cast<int>(kind)] : 0;
    ad.waterfallInfo = WaterfallInfo{"Default Waterfall", "Control", latency, {response}};
    return ad;
}

// --- full-screen ads ----------------------------------------------------------------------------

void SimulatedAdMediation::Show(AdKind kind, const std::string& adUnitId) {
    Record("Show", kind, adUnitId);
    // Tested before readiness, so a call made while an ad is up leaves a second, loaded ad
    // untouched and ready for later.
    if (showing) return FailDisplay(kind, adUnitId, AdErrorCode::FullscreenAdAlreadyShowing, "another ad is on screen");
    if (!IsReady(kind, adUnitId)) return FailDisplay(kind, adUnitId, AdErrorCode::FullscreenAdNotReady, "no ad is loaded");
    Slot& slot = SlotsOf(kind)[adUnitId];
    if (auto code = DisplayFailure(kind)) {
        slot.state = SlotState::Idle;  // the ad is used up by the failed attempt
        return FailDisplay(kind, adUnitId, *code, "the ad could not be shown");
    }
    slot.state = SlotState::Showing;
    // The reward's due time is absolute on the scheduler's clock: shown at 12 with rewardedSeconds
    // 5, it falls due at 17. Interstitials get one too, but only TickReward reads it.
    showing = Showing{kind, adUnitId, scheduler.Now() + rewardedSeconds, false};
    views.OpenFullscreen(slot.ad, kind == AdKind::Rewarded, [this] { CloseShownAd(); }, [this] { ClickShownAd(); });
    scheduler.After(0, [this, kind, adUnitId] { ReportImpression(kind, adUnitId); });
    // Added after the impression task, and tasks run in the order they were added, so the
    // displayed callback comes before the reward even when rewardedSeconds is 0.
    if (kind == AdKind::Rewarded) scheduler.EveryTick([this] { return TickReward(); });
}

// The slot may never have held an ad, so the unit and format are filled in by hand to tell the
// handler which request failed. The ad is copied now, because the slot may change before the next
// tick.
void SimulatedAdMediation::FailDisplay(AdKind kind, const std::string& adUnitId, AdErrorCode code, const std::string& message) {
    Record("DisplayFailed", kind, adUnitId, {{"code", AdErrorCodeName(code)}});
    AdInfo ad = SlotsOf(kind)[adUnitId].ad;
    ad.adUnitIdentifier = adUnitId;
    ad.adFormat = kFormatNames[static_cast<int>(kind)];
    scheduler.After(0, [this, kind, adUnitId, ad, error = AdError{code, message, std::nullopt}] {
        CallbacksOf(kind).displayFailed.Invoke(adUnitId, error, ad);
    });
}

// Banners report revenue only. For full-screen ads, displayed goes out before revenuePaid.
void SimulatedAdMediation::ReportImpression(AdKind kind, const std::string& adUnitId) {
    const AdInfo ad = SlotsOf(kind)[adUnitId].ad;
    Record("Displayed", kind, adUnitId, {{"revenue", ad.revenue}});
    if (kind == AdKind::Banner) return banner.revenuePaid.Invoke(adUnitId, ad);
    CallbacksOf(kind).displayed.Invoke(adUnitId, ad);
    CallbacksOf(kind).revenuePaid.Invoke(adUnitId, ad);
}

// Runs every tick while it returns true. It stops once no rewarded ad is on screen or the reward
// has been given, so closing early ends the countdown without a reward.
bool SimulatedAdMediation::TickReward() {
    if (!showing || showing->kind != AdKind::Rewarded || showing->rewardGiven) return false;
    const double left = showing->rewardDue - scheduler.Now();
    // A long frame can overshoot the due time, so the view is given 0 rather than a negative
    // number. With the reward due at 17 and the clock at 15 it shows 2; at 17.1 it shows 0 and the
    // reward follows.
    views.SetRewardSecondsLeft(std::max(0.0, left));
    if (left > 0) return true;
    GrantReward();
    return false;
}

void SimulatedAdMediation::GrantReward() {
    // Marked before the handlers run, so the reward is given once per showing and CloseShownAd can
    // record that it was earned.
    showing->rewardGiven = true;
    const AdInfo ad = SlotsOf(AdKind::Rewarded)[showing->adUnitId].ad;
    Record("RewardGranted", AdKind::Rewarded, showing->adUnitId);
    rewarded.receivedReward.Invoke(showing->adUnitId, AdReward{"coins", 1}, ad);
}

void SimulatedAdMediation::CloseShownAd() {
    if (!showing) return;
    // Copied out because the reset on the next line destroys the original, while the unit, kind
    // and reward flag are still needed below.
    const Showing closed = *showing;
    showing.reset();
    views.CloseFullscreen();
    Slot& slot = SlotsOf(closed.kind)[closed.adUnitId];
    // By the time the hidden handlers run, the screen is free and the slot is Idle, so a handler
    // can load the next ad or show another one at once.
    slot.state = SlotState::Idle;
    const AdInfo ad = slot.ad;
    Record("Hidden", closed.kind, closed.adUnitId, {{"rewardGiven", closed.rewardGiven}});
    CallbacksOf(closed.kind).hidden.Invoke(closed.adUnitId, ad);
}

// A click leaves the ad open and its countdown running; only CloseShownAd ends the showing.
void SimulatedAdMediation::ClickShownAd() {
    if (!showing) return;
    const AdInfo ad = SlotsOf(showing->kind)[showing->adUnitId].ad;
    Record("Clicked", showing->kind, showing->adUnitId);
    CallbacksOf(showing->kind).clicked.Invoke(showing->adUnitId, ad);
}

// --- banner -------------------------------------------------------------------------------------

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", AdKind::Banner, adUnitId, {{"position", position == BannerPosition::BottomCenter ? "bottom_center" : "top_center"}});
    // A refused call leaves the created flag unset, so CreateBanner can be called again once the
    // SDK is ready.
    if (!initialized) return FailLoad(AdKind::Banner, adUnitId, AdErrorCode::AdLoadFailed, "the SDK is not initialised");
    if (adUnitId.empty()) return FailLoad(AdKind::Banner, adUnitId, AdErrorCode::InvalidAdUnitId, "no ad unit id");
    Slot& slot = SlotsOf(AdKind::Banner)[adUnitId];
    // Creating a banner twice starts no second load. The first call loads the ad but does not
    // display it; that waits for ShowBanner.
    if (slot.created) return;
    slot.created = true;
    StartLoad(AdKind::Banner, adUnitId);
}

// Stored twice on purpose: the ad's copy serves the callbacks of the banner already loaded, and
// the slot's copy outlives it for the next load.
void SimulatedAdMediation::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    Record("SetBannerPlacement", AdKind::Banner, adUnitId, {{"placement", placement}});
    Slot& slot = SlotsOf(AdKind::Banner)[adUnitId];
    slot.placement = placement;
    slot.ad.placement = placement;
}

// Only remembers the colour; ShowLoadedBanner hands it to the view when the banner goes up.
void SimulatedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    Record("SetBannerBackgroundColor", AdKind::Banner, adUnitId, {{"color", ColorJson(color)}});
    SlotsOf(AdKind::Banner)[adUnitId].background = color;
}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", AdKind::Banner, adUnitId);
    Slot& slot = SlotsOf(AdKind::Banner)[adUnitId];
    if (!slot.created) {
        engine::Log::Warning("AdMediation: banner [" + adUnitId + "] shown before it was created, ignored");
        return;
    }
    // The wish is kept even if the ad is still loading or waiting for a retry; FinishLoad then
    // displays the banner when it arrives.
    slot.shown = true;
    if (slot.state == SlotState::Ready) ShowLoadedBanner(adUnitId);
}

// Shared by ShowBanner and FinishLoad, whichever comes second; the slot must be Ready. Each call
// reports an impression at the next tick.
void SimulatedAdMediation::ShowLoadedBanner(const std::string& adUnitId) {
    const Slot& slot = SlotsOf(AdKind::Banner)[adUnitId];
    views.ShowBanner(slot.ad, slot.background, [this, adUnitId] { ClickBanner(adUnitId); });
    scheduler.After(0, [this, adUnitId] { ReportImpression(AdKind::Banner, adUnitId); });
}

// The slot keeps its state and its ad, so a later ShowBanner can bring a loaded banner back
// without a new load. Clearing the wish also stops a load still under way from displaying it.
void SimulatedAdMediation::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", AdKind::Banner, adUnitId);
    SlotsOf(AdKind::Banner)[adUnitId].shown = false;
    views.HideBanner();
}

void SimulatedAdMediation::ClickBanner(const std::string& adUnitId) {
    const AdInfo ad = SlotsOf(AdKind::Banner)[adUnitId].ad;
    Record("Clicked", AdKind::Banner, adUnitId);
    banner.clicked.Invoke(adUnitId, ad);
}

}  // namespace publisher
