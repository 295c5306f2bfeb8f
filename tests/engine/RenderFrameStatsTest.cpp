// FrameStats: percentiles by nearest rank, the summary and its line, which frames count as shown,
// and the driver's "stats" reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/driver/Driver.h"
#include "engine/render/FrameStats.h"

using namespace engine;

namespace {

// Nearest rank takes the value at place ceil(share x count) of the sorted series. For {4, 1, 3,
// 2}, share 0.5 gives place 2, so 2.0, and share 0.99 gives 3.96, rounded up to place 4, so 4.0.
// Share 0 still yields the smallest value, and an empty series yields 0.
TEST(FrameStatsPercentile, NearestRankOfASeriesInAnyOrder) {
    std::vector<double> oneToHundred(100);
    std::iota(oneToHundred.begin(), oneToHundred.end(), 1.0);
    // The fixed seed keeps the order shuffled but the same on each run, so a failure repeats.
    std::shuffle(oneToHundred.begin(), oneToHundred.end(), std::mt19937(7));
    const struct {
        std::vector<double> values;
        double share;
        double expected;
    } cases[] = {
        {oneToHundred, 0.50, 50.0}, {oneToHundred, 0.99, 99.0}, {oneToHundred, 1.0, 100.0},
        {oneToHundred, 0.0, 1.0},   {{4.0, 1.0, 3.0, 2.0}, 0.5, 2.0}, {{4.0, 1.0, 3.0, 2.0}, 0.99, 4.0},
        {{8.5}, 0.5, 8.5},          {{}, 0.5, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.values, c.share), c.expected)
            << c.values.size() << " values, share " << c.share;
}

class FrameStatsInApp : public ::testing::Test {
protected:
    // The longest frame comes second, so a percentile read in recorded order would give the wrong
    // figure.
    void RecordThreeFrames() {
        FrameStats& stats = FrameStats::Current();
        stats.Record(10.0, 3.0, 100);
        stats.Record(30.0, 6.0, 201);
        stats.Record(20.0, 9.5, 300);
    }
    Application app;
};

TEST_F(FrameStatsInApp, SummaryAndItsLine) {
    RecordThreeFrames();
    const FrameStats::Summary summary = FrameStats::Current().Summarize();
    EXPECT_EQ(summary.frames, 3);
    // Half of three frames is place 1.5, rounded up to the second of 10, 20, 30.
    EXPECT_DOUBLE_EQ(summary.p50Ms, 20.0);
    EXPECT_DOUBLE_EQ(summary.p99Ms, 30.0);
    EXPECT_DOUBLE_EQ(summary.cpuMs, 18.5 / 3.0);
    EXPECT_DOUBLE_EQ(summary.draws, 601.0 / 3.0);
    // The line rounds where the summary doesn't: 18.5 / 3 prints as 6.17 and 601 / 3 as 200.3.
    EXPECT_EQ(FrameStats::Line(summary), "frame-stats: frames=3 p50_ms=20.00 p99_ms=30.00 cpu_ms=6.17 draws=200.3");
}

TEST_F(FrameStatsInApp, AFrameCountsOnceShownAndOnlyOnceEnabled) {
    FrameStats& stats = FrameStats::Current();
    app.Step(1.0f / 60.0f);
    stats.Presented(5);
    EXPECT_EQ(stats.Summarize().frames, 0) << "not enabled";
    stats.Enable();
    stats.Presented(5);
    EXPECT_EQ(stats.Summarize().frames, 0) << "no frame ran since enabling";
    app.Step(1.0f / 60.0f);
    app.Step(1.0f / 60.0f);  // driven frames shown together
    stats.Presented(7);
    stats.Presented(9);  // shown again without a new frame
    const FrameStats::Summary summary = stats.Summarize();
    // Two steps and two presentations make one frame, and its draws come from the first
    // presentation, 7 and not 9.
    EXPECT_EQ(summary.frames, 1);
    EXPECT_DOUBLE_EQ(summary.draws, 7.0);
}

TEST_F(FrameStatsInApp, DriverStatsAnswersTheFiguresSoFar) {
    EXPECT_EQ(Driver::Serialize(Driver::Current().Handle(R"({"cmd":"stats"})")),
              R"({"ok":true,"frames":0,"p50_ms":0.0,"p99_ms":0.0,"cpu_ms":0.0,"draws":0.0})");
    RecordThreeFrames();
    // The reply keeps two decimals for draws, 200.33, where the printed line keeps one.
    EXPECT_EQ(Driver::Serialize(Driver::Current().Handle(R"({"cmd":"stats"})")),
              R"({"ok":true,"frames":3,"p50_ms":20.0,"p99_ms":30.0,"cpu_ms":6.17,"draws":200.33})");
}

}  // namespace
