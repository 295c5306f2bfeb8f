// TimeManager's time away: measured from the last time save with a driven clock, kept only until the
// first save of the run, and its stored text read back to the second.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/flights/TimeAway.h"
#include "game/flights/TimeManager.h"
#include "game/frame/StoreKeys.h"
#include "GameTestScene.h"

namespace skyroutes::test {
namespace {

using namespace std::chrono_literals;

class TimeAwayTest : public GameTest {
protected:
    ~TimeAwayTest() override { engine::Clock::SetOffset(0.0); }

    // Saves the time as a run does, moves the clock on by `away` seconds and launches.
    // The saved text holds whole seconds: the clock is first moved to the start of a second, so
    // the launch reads the time within the same second and the count is exact.
    void SaveThenLaunchAfter(double away) {
        const auto now = engine::Clock::Now();
        const auto nextSecond = std::chrono::ceil<std::chrono::seconds>(now);
        engine::Clock::AddOffset(std::chrono::duration<double>(nextSecond - now).count() + 0.001);
        keys::timeSave.Write(TimeManager::FormatTime(engine::Clock::Now()));
        engine::Clock::AddOffset(away);
        Launch();
    }
    void Launch() {
        app.Scenes().Register("Time", [](engine::Scene& s) { s.CreateNode("TimeManager").AddComponent<TimeManager>(); });
        app.Scenes().LoadScene("Time");
        app.Step(0.0f);
    }
    TimeManager& clock() { return *TimeManager::instance; }
};

TEST_F(TimeAwayTest, NinetyFiveSecondsAwayLastUntilTheFirstSaveOfTheRun) {
    SaveThenLaunchAfter(95.0);
    EXPECT_FLOAT_EQ(TimeAway::Passed(), 95.0f);
    app.Advance(2.1, 0.01f);
    EXPECT_FLOAT_EQ(clock().PassedTime(), 95.0f);
    app.Advance(0.1, 0.01f);
    EXPECT_FLOAT_EQ(clock().PassedTime(), 0.0f);
    EXPECT_TRUE(clock().checkAltTab);
    EXPECT_EQ(keys::devam.Read(), 1);
}

TEST_F(TimeAwayTest, ADayTwoHoursThreeMinutesAndFourSecondsAwayIs93784) {
    SaveThenLaunchAfter(((24.0 + 2.0) * 60.0 + 3.0) * 60.0 + 4.0);
    EXPECT_FLOAT_EQ(clock().PassedTime(), 93784.0f);
    EXPECT_EQ(clock().timePassed, 93784s);
}

// A negative span would stretch every resumed trip by it.
TEST_F(TimeAwayTest, AClockSetBackCountsNoTimeAway) {
    SaveThenLaunchAfter(-30.0);
    EXPECT_EQ(clock().timePassed, 0s);
    EXPECT_FLOAT_EQ(clock().PassedTime(), 0.0f);
    EXPECT_TRUE(engine::Log::Contains("is later than now, no time away is counted"));
}

TEST_F(TimeAwayTest, NoSavedTimeOrAnUnreadableOneMeansNoTimeAway) {
    for (const char* stored : {"", "yesterday", "2026-13-45 99:00:00", "2026-05-01 10:00:00", "2026-05-01 10:00:00 +02", "2026-05-01 10:00:00 +0200 and more"}) {
        SCOPED_TRACE(stored);
        if (*stored) keys::timeSave.Write(stored);
        Launch();
        EXPECT_FLOAT_EQ(clock().PassedTime(), 0.0f);
    }
}

TEST_F(TimeAwayTest, ADevamOfOneFromTheLastRunArmsTheReloadAtOnce) {
    keys::devam.Write(1);
    Launch();
    EXPECT_TRUE(clock().checkAltTab);
    keys::devam.Write(0);
    Launch();
    EXPECT_FALSE(clock().checkAltTab);
}

TEST(TimeManagerText, ASavedTimeReadsBackToTheSecondAndKeepsItsUtcOffset) {
    EXPECT_EQ(TimeManager::ParseTime("2026-05-01 12:00:00 +0200"), TimeManager::ParseTime("2026-05-01 10:00:00 +0000"));
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    for (const auto point : {now, now - 93784s, now + 12345678s}) {
        const auto parsed = TimeManager::ParseTime(TimeManager::FormatTime(point));
        ASSERT_TRUE(parsed.has_value()) << TimeManager::FormatTime(point);
        EXPECT_EQ(*parsed, point) << TimeManager::FormatTime(point);
    }
}

}  // namespace
}  // namespace skyroutes::test
