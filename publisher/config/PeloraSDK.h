// PeloraSDK: the publisher SDK's static façade: its version, the play time, custom and
// progression analytics events, the level-data and consent reports to the attribution service,
// and the rate-us screen.
// Spelt so on purpose (bindings, records and scripts use them): `leveNumberStart`.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "publisher/ads/RewardedVideoData.h"

namespace publisher {

enum class AnalyticsProvider { Analytics = 0, ProgressionAnalytics = 1 };
enum class LevelStatus { start = 0, fail = 1, complete = 2 };
enum class LevelResult { none = 0, win = 1, fail = 2 };

class PeloraSDK {
public:
    // A local wall-clock time (the local calendar fields written as if they were UTC).
    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
    static constexpr DateTime kMinDate{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

    static constexpr const char* Version = "1.3.2";
    static constexpr const char* kRateUsViewPath = "PeloraSDK/Views/RateUsView";
    static inline float currentPlayTime = 0.0f;  // seconds, counted by PlaytimeCalculator
    static inline DateTime levelStartDateTime = kMinDate;

    static void TrackCustomEvent(const std::string& eventName, AnalyticsProvider analyticsProviders);
    static void TrackLevelEvents(LevelStatus eventType, int levelIndex);

    static void SendLevelDataStartEvent(const std::string& leveNumberStart);
    static void SendLevelDataCompleteEvent(LevelStatus status, const std::string& levelNumber, LevelResult result, bool if_continue);
    static std::string StringLineFromList(const std::vector<RewardedVideoData>& list);

    // An attribution event with the consent token and the record's JSON as parameter "consent".
    static void SendConsentEventToAttribution(const std::string& consent);
    // The rate-us screen, at the origin.
    static void OpenRateUsScreen();

    static DateTime LocalNow();
    // "level" and the index with at least four digits: 7 gives level0007.
    static std::string LevelEventName(int levelIndex);
};

}  // namespace publisher
