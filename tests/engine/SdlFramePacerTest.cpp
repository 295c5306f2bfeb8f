// Tests of FramePacer's arithmetic on a made-up clock: measured frame lengths, waits to the
// target rate, no drift, no rush after a stall, and vsync left to pace alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/sdl/FramePacer.h"

namespace engine {
namespace {

constexpr double kPeriod60 = 1.0 / 60.0;

TEST(SdlFramePacer, AFrameIsMeasuredFromThePreviousFramesStart) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(5.0, 60), kPeriod60);  // nothing before it to measure from
    EXPECT_NEAR(pacer.BeginFrame(5.02, 60), 0.02, 1e-12);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(5.02, 60), 0.0);
    pacer.Restart();
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(90.0, 120), 1.0 / 120.0);  // not the 85 s spent paused
}

TEST(SdlFramePacer, TheWaitFillsTheFramePeriodOfTheTarget) {
    const struct {
        int target;
        double work;
        double wait;
    } cases[] = {
        {60, 0.005, kPeriod60 - 0.005},
        {120, 0.002, 1.0 / 120.0 - 0.002},
        {30, 0.0, 1.0 / 30.0},
        {60, 0.020, 0.0},  // late: no wait
        {0, 0.001, 0.0},   // no target: as fast as it goes
        {-1, 0.001, 0.0},
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        pacer.BeginFrame(10.0, c.target);
        EXPECT_NEAR(pacer.WaitAfterFrame(10.0 + c.work, c.target, 0), c.wait, 1e-9) << c.target << " " << c.work;
    }
}

// Frames that start wherever the waits (rounded down to whole milliseconds, as sleeps are) put
// them still average the target rate exactly.
TEST(SdlFramePacer, ShortSleepsDoNotAddUpToDrift) {
    FramePacer pacer;
    double now = 0.0;
    for (int frame = 0; frame < 600; ++frame) {
        pacer.BeginFrame(now, 60);
        now += 0.003;  // the frame's work
        now += std::floor(pacer.WaitAfterFrame(now, 60, 0) * 1000.0) / 1000.0;
    }
    EXPECT_NEAR(now, 10.0, kPeriod60);
}

TEST(SdlFramePacer, AShortStallIsMadeUpAndALongOneStartsAFreshSchedule) {
    FramePacer pacer;
    pacer.BeginFrame(0.0, 60);
    EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(0.025, 60, 0), 0.0);  // 8 ms past the deadline
    pacer.BeginFrame(0.025, 60);
    EXPECT_NEAR(pacer.WaitAfterFrame(0.026, 60, 0), 2 * kPeriod60 - 0.026, 1e-9);  // back on the old beat

    pacer.BeginFrame(0.04, 60);
    EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(1.0, 60, 0), 0.0);  // a second lost
    pacer.BeginFrame(1.0, 60);
    EXPECT_NEAR(pacer.WaitAfterFrame(1.001, 60, 0), kPeriod60 - 0.001, 1e-9);  // a full frame, no burst
}

TEST(SdlFramePacer, VsyncAtOrBelowTheTargetPacesAloneAndAFasterOneIsHeldBack) {
    const struct {
        int target;
        int vsync;
        bool waits;
    } cases[] = {{60, 60, false}, {60, 59, false}, {60, 61, false}, {120, 60, false}, {60, 120, true}, {60, 144, true}};
    for (const auto& c : cases) {
        FramePacer pacer;
        pacer.BeginFrame(0.0, c.target);
        EXPECT_EQ(pacer.WaitAfterFrame(0.001, c.target, c.vsync) > 0.0, c.waits) << c.target << " at " << c.vsync;
    }
}

// A driver that accepts vsync and swaps at once: frames far shorter than the display's period.
TEST(SdlFramePacer, VsyncThatDoesNotWaitIsFoundOutAndTheTargetIsKeptByWaiting) {
    const struct {
        double frameLength;
        bool distrusted;
    } cases[] = {{0.004, true}, {1.0 / 60.0, false}, {0.014, false}};
    for (const auto& c : cases) {
        FramePacer pacer;
        double now = 0.0;
        double lastWait = 0.0;
        for (int frame = 0; frame < 3 * FramePacer::kShortFramesToDistrust; ++frame) {
            pacer.BeginFrame(now, 60);
            now += c.frameLength;  // work and the swap together
            lastWait = pacer.WaitAfterFrame(now, 60, 60);
            now += lastWait;
        }
        EXPECT_EQ(pacer.VsyncDistrusted(), c.distrusted) << c.frameLength;
        EXPECT_EQ(lastWait > 0.0, c.distrusted) << c.frameLength;
    }
}

TEST(SdlFramePacer, AFewShortFramesAmongLongOnesKeepVsyncTrusted) {
    FramePacer pacer;
    double now = 0.0;
    for (int frame = 0; frame < 200; ++frame) {
        pacer.BeginFrame(now, 60);
        now += frame % 3 == 0 ? 0.002 : kPeriod60;  // a hitch catching up now and then
        pacer.WaitAfterFrame(now, 60, 60);
    }
    EXPECT_FALSE(pacer.VsyncDistrusted());
}

}  // namespace
}  // namespace engine
