// The façade: event names, custom and progression events, and the level-data reports.
#include "publisher/config/PeloraSDK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PublisherTest.h"
#include "publisher/config/LocaleNumber.h"

namespace publisher::test {
namespace {

using nlohmann::json;

// Calls the façade's static functions and reads back what the services recorded, so the checks
// cover the exact names, tokens and parameter order sent. The fixture puts its tokens into the
// settings before starting the attribution and progression services. The level reports share
// state: a start report sends and clears the ad counters and marks the time from which the
// complete report measures play time. The order of calls in those tests therefore matters.
class Facade : public PublisherTest {
protected:
    Facade() {
        PeloraSDKSettings settings = Off();
        settings.attributionLevelDataStartEventToken = "lvl-start";
        settings.attributionLevelDataCompleteEventToken = "lvl-end";
        UseSettings(settings);
        services().Attribution().Start(AttributionConfig{"app"});
        services().ProgressionAnalytics().Initialize();
    }

    // A play time as the report writes it, in the user's number format.
    static double Seconds(std::string text) {
        // std::stod expects a point here, so "90,5" would otherwise be read as 90.
        std::replace(text.begin(), text.end(), LocaleNumber::DecimalPoint(), '.');
        return std::stod(text);
    }

    json LastAttributionParameters() {
        const auto tracked = Calls("attribution", "TrackEvent");
        // Gives null JSON when nothing was tracked, so a missing event fails the comparison
        // instead of reading an empty list.
        return tracked.empty() ? json() : tracked.back()["callbackParameters"];
    }
};

TEST(PeloraSDKNames, LevelEventNamesHaveAtLeastFourDigits) {
    struct Case {
        int level;
        const char* name;
    };
    // The padding counts digits without the sign, so -3 gives "level-0003", and longer numbers
    // such as 12345 are not cut.
    const Case cases[] = {{3, "level0003"}, {7, "level0007"}, {0, "level0000"}, {12345, "level12345"}, {-3, "level-0003"}};
    for (const Case& c : cases) EXPECT_EQ(PeloraSDK::LevelEventName(c.level), c.name);
}

TEST(PeloraSDKNames, GeneralNumbersUseTheGivenSeparatorAndFifteenDigits) {
    EXPECT_EQ(LocaleNumber::General(90, '.'), "90");
    EXPECT_EQ(LocaleNumber::General(1.5, ','), "1,5");
    // Eleven digits before the point leave four of the fifteen for the fraction, so .123456 rounds
    // to .1235.
    EXPECT_EQ(LocaleNumber::General(63871234567.123456, '.'), "63871234567.1235");
    // 1e16 needs seventeen digits, more than fifteen, so it switches to the exponent form.
    EXPECT_EQ(LocaleNumber::General(1e16, '.'), "1E+16");
}

TEST_F(Facade, ProgressionEventsCarryTheLevelNameAndStatus) {
    PeloraSDK::TrackLevelEvents(LevelStatus::complete, 7);
    PeloraSDK::TrackLevelEvents(LevelStatus::start, 12);
    PeloraSDK::TrackLevelEvents(LevelStatus::fail, 12345);
    // A status outside the enum sends nothing, which is why four calls leave three events.
    PeloraSDK::TrackLevelEvents(static_cast<LevelStatus>(9), 1);
    const auto events = Calls("progressionAnalytics", "NewProgressionEvent");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["progression"], "level0007");
    EXPECT_EQ(events[0]["status"], "complete");
    EXPECT_EQ(events[1]["progression"], "level0012");
    EXPECT_EQ(events[1]["status"], "start");
    EXPECT_EQ(events[2]["progression"], "level12345");
    EXPECT_EQ(events[2]["status"], "fail");
}

TEST_F(Facade, CustomEventsGoToTheChosenProviderOnly) {
    PeloraSDK::TrackCustomEvent("shop_opened", AnalyticsProvider::Analytics);
    PeloraSDK::TrackCustomEvent("hangar_opened", AnalyticsProvider::ProgressionAnalytics);
    // An unknown provider drops the event; the exact list and the count of one below would show it
    // if it reached either service.
    PeloraSDK::TrackCustomEvent("nowhere", static_cast<AnalyticsProvider>(5));
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"shop_opened"});
    const auto design = Calls("progressionAnalytics", "NewDesignEvent");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["eventName"], "hangar_opened");
}

TEST_F(Facade, RewardedCountersReadAsBracedBlocksBackToBack) {
    EXPECT_EQ(PeloraSDK::StringLineFromList({}), "none");
    // The numbers after the name are called, shown and completed, in that order. Blocks follow
    // each other without a comma, and an empty list reads "none" instead of "[]".
    EXPECT_EQ(PeloraSDK::StringLineFromList({{"double", 2, 1, 1}, {"revive", 1, 0, 0}}),
              "[{rewardedVideoName: double, rewardedVideoCalled: 2, rewardedVideoShow: 1, rewardedVideoComplete: 1}"
              "{rewardedVideoName: revive, rewardedVideoCalled: 1, rewardedVideoShow: 0, rewardedVideoComplete: 0}]");
}

TEST_F(Facade, TheLevelStartReportSendsTheCountersAndStartsAFreshLevel) {
    AdvertisementManager::adsLevelInfoModel = {3, 2, 1, {{"double", 1, 1, 0}}};
    // Moves the clock back 1000 s before the start report, so the test can later jump forward
    // without waiting.
    engine::Clock::SetOffset(-1000);
    PeloraSDK::SendLevelDataStartEvent("5");

    const auto tracked = Calls("attribution", "TrackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0]["eventToken"], "lvl-start");
    // The parameters are a list of pairs rather than an object, so their order is compared as
    // well, and the counters are sent as text.
    EXPECT_EQ(tracked[0]["callbackParameters"],
              json::parse(R"([["level_number_start","5"],["interstitialCalled","3"],["interstitialsShow","2"],)"
                          R"(["interstitialsComplete","1"],["rewardedVideoData","[{rewardedVideoName: double, rewardedVideoCalled: 1, rewardedVideoShow: 1, rewardedVideoComplete: 0}]"]])"));
    // Sending the report clears the counters, so the next level does not count these ads again.
    EXPECT_EQ(AdvertisementManager::adsLevelInfoModel.interstitialCalled, 0);
    EXPECT_TRUE(AdvertisementManager::adsLevelInfoModel.rewardedVideoData.empty());
    EXPECT_TRUE(Logged("Ads level event was sent"));

    PeloraSDK::SendLevelDataStartEvent("6");
    // Index 4 is the rewarded-video pair, now empty after the first report.
    EXPECT_EQ(LastAttributionParameters()[4][1], "none");

    // Going from -1000 to -910 is the 90 s that the play time has to show.
    engine::Clock::SetOffset(-910);  // 90 s into the level
    PeloraSDK::SendLevelDataCompleteEvent(LevelStatus::complete, "6", LevelResult::win, true);
    json end = LastAttributionParameters();
    EXPECT_EQ(Calls("attribution", "TrackEvent").back()["eventToken"], "lvl-end");
    EXPECT_NEAR(Seconds(end[3][1]), 90.0, 0.5);  // the wall clock moves on meanwhile
    // Blanked after its own check, so the other pairs can be compared exactly.
    end[3][1] = "";
    EXPECT_EQ(end, json::parse(R"([["status","complete"],["level_number_end","6"],["result","win"],["level_playtime",""],)"
                               R"(["if_continue","True"]])"));
}

// With no start recorded the play time counts from the minimum date, which gives a huge number
// instead of an error or zero. The empty level name is sent on as it is.
TEST_F(Facade, ALevelCompletedBeforeAnyStartIsMeasuredFromTheMinimumDate) {
    PeloraSDK::SendLevelDataCompleteEvent(LevelStatus::fail, "", LevelResult::fail, false);
    const json end = LastAttributionParameters();
    EXPECT_EQ(end[0][1], "fail");
    EXPECT_EQ(end[1][1], "");
    EXPECT_EQ(end[2][1], "fail");
    EXPECT_EQ(end[4][1], "False");
    // The bound is 63,072,000,000 s, using 365-day years, so the leap days only add to the margin.
    EXPECT_GT(Seconds(end[3][1]), 2000.0 * 365 * 24 * 3600);  // more than 2000 years
}

}  // namespace
}  // namespace publisher::test
