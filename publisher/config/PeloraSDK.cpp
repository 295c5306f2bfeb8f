// PeloraSDK: the façade's events and reports, sent through the publisher's service registry.
#include "publisher/config/PeloraSDK.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "publisher/ads/AdvertisementManager.h"
#include "publisher/config/LocaleNumber.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

namespace {

// Turns game events into calls on the services that PublisherServices::Current() gives at the time
// of the call. Custom and level events go to the analytics services; level data and consent become
// attribution events, with the token taken from the settings and the parameters written as text. A
// level is reported in two steps that share levelStartDateTime: SendLevelDataStartEvent sets it
// and renews the ad counters, then SendLevelDataCompleteEvent measures the play time from it.
const char* StatusName(LevelStatus status) {
    switch (status) {
        case LevelStatus::start: return "start";
        case LevelStatus::fail: return "fail";
        case LevelStatus::complete: return "complete";
    }
    return "";
}

const char* ResultName(LevelResult result) {
    switch (result) {
        case LevelResult::none: return "none";
        case LevelResult::win: return "win";
        case LevelResult::fail: return "fail";
    }
    return "";
}

// An enumeration value outside its names reads as its number, as a report must still say something.
template <class Enum>
std::string NameOf(Enum value, const char* name) {
    // An empty name is how StatusName and ResultName answer a value they do not know:
    // LevelResult::win gives "win", a value of 7 gives "7".
    return *name ? std::string(name) : std::to_string(static_cast<int>(value));
}

}  // namespace

PeloraSDK::DateTime PeloraSDK::LocalNow() {
    const auto now = engine::Clock::Now();
    const std::tm local = engine::Clock::ToLocal(now);
    // Adding the offset from UTC makes the UTC fields read as local time: 10:00 UTC at two hours
    // east gains 7200 seconds and is held as 12:00. Compare such values with each other only, not
    // with true instants.
    return std::chrono::floor<std::chrono::microseconds>(now) + std::chrono::seconds(local.tm_gmtoff);
}

std::string PeloraSDK::LevelEventName(int levelIndex) {
    // Widened before abs, as the magnitude of the lowest int does not fit an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(levelIndex)));
    // The test also keeps the unsigned subtraction from wrapping: 12345 stays as it is, while -12
    // is padded to 0012 and ends as level-0012.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return std::string("level") + (levelIndex < 0 ? "-" : "") + digits;
}

void PeloraSDK::TrackCustomEvent(const std::string& eventName, AnalyticsProvider analyticsProviders) {
    PublisherServices& services = PublisherServices::Current();
    // A value that matches no case sends nothing.
    switch (analyticsProviders) {
        case AnalyticsProvider::Analytics: services.Analytics().LogEvent(eventName); break;
        case AnalyticsProvider::ProgressionAnalytics: services.ProgressionAnalytics().NewDesignEvent(eventName); break;
    }
}

void PeloraSDK::TrackLevelEvents(LevelStatus eventType, int levelIndex) {
    ProgressionAnalyticsService& progression = PublisherServices::Current().ProgressionAnalytics();
    const std::string name = LevelEventName(levelIndex);
    switch (eventType) {
        case LevelStatus::start: progression.NewProgressionEvent(ProgressionStatus::Start, name); break;
        case LevelStatus::fail: progression.NewProgressionEvent(ProgressionStatus::Fail, name); break;
        case LevelStatus::complete: progression.NewProgressionEvent(ProgressionStatus::Complete, name); break;
    }
}

std::string PeloraSDK::StringLineFromList(const std::vector<RewardedVideoData>& list) {
    // An empty list reads "none", not "[]". The line is plain text rather than JSON: names go in
    // unquoted, and entries follow each other directly, so two of them meet as "}{".
    if (list.empty()) return "none";
    std::string line = "[";
    for (const RewardedVideoData& data : list) {
        line += "{rewardedVideoName: " + data.rewardedVideoName + ", rewardedVideoCalled: " + engine::FormatInt(data.rewardedVideoCalled) +
                ", " + "rewardedVideoShow: " + engine::FormatInt(data.rewardedVideoShow) + ", " +
                "rewardedVideoComplete: " + engine::FormatInt(data.rewardedVideoComplete) + "}";
    }
    return line + "]";
}

void PeloraSDK::SendLevelDataStartEvent(const std::string& leveNumberStart) {
    // LoadOrOff does not return null, so the token can be read without a check.
    const auto settings = PeloraSDKSettings::LoadOrOff();
    // A reference to the shared counters, not a copy: they must all be read before the reset
    // below.
    const AdsLevelInfoModel& model = AdvertisementManager::adsLevelInfoModel;
    AttributionEvent event{settings->attributionLevelDataStartEventToken, {}};
    event.AddCallbackParameter("level_number_start", leveNumberStart);
    event.AddCallbackParameter("interstitialCalled", engine::FormatInt(model.interstitialCalled));
    event.AddCallbackParameter("interstitialsShow", engine::FormatInt(model.interstitialsShow));
    event.AddCallbackParameter("interstitialsComplete", engine::FormatInt(model.interstitialsComplete));
    event.AddCallbackParameter("rewardedVideoData", StringLineFromList(model.rewardedVideoData));
    PublisherServices::Current().Attribution().TrackEvent(event);

    // Reset only after the report, which therefore carries the ads counted up to this start; the
    // new level begins with a fresh model.
    AdvertisementManager::adsLevelInfoModel = AdsLevelInfoModel();
    levelStartDateTime = LocalNow();
    engine::Log::Info("Ads level event was sent");
}

void PeloraSDK::SendLevelDataCompleteEvent(LevelStatus status, const std::string& levelNumber, LevelResult result, bool if_continue) {
    const auto settings = PeloraSDKSettings::LoadOrOff();
    // SendLevelDataStartEvent must have run before, as the start time is kMinDate until then. The
    // absolute value keeps the result positive if the clock was set back; fractions stay, so 83.5
    // seconds goes out as "83.5", or "83,5" in a comma locale.
    const double playTime = std::abs(std::chrono::duration<double>(LocalNow() - levelStartDateTime).count());
    AttributionEvent event{settings->attributionLevelDataCompleteEventToken, {}};
    event.AddCallbackParameter("status", NameOf(status, StatusName(status)));
    event.AddCallbackParameter("level_number_end", levelNumber);
    event.AddCallbackParameter("result", NameOf(result, ResultName(result)));
    event.AddCallbackParameter("level_playtime", LocaleNumber::General(playTime));
    event.AddCallbackParameter("if_continue", if_continue ? "True" : "False");
    PublisherServices::Current().Attribution().TrackEvent(event);
}

void PeloraSDK::SendConsentEventToAttribution(const std::string& consent) {
    const auto settings = PeloraSDKSettings::LoadOrOff();
    AttributionEvent event{settings->attributionConsentToken, {}};
    event.AddCallbackParameter("consent", consent);
    PublisherServices::Current().Attribution().TrackEvent(event);
}

void PeloraSDK::OpenRateUsScreen() {
    // With no template at the path the call does nothing.
    const engine::Template view = engine::Resources::Load(kRateUsViewPath);
    if (view) engine::Instantiate(view, engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace publisher
