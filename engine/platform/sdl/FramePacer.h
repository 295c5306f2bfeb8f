// FramePacer: the arithmetic of a paced frame loop on a monotonic clock in seconds. Each frame's
// length is measured from the previous frame's start; the wait after a frame runs to a deadline
// that advances by whole frame periods, so short sleeps or long ones even out instead of drifting.
// A loop that falls more than a frame behind starts a new schedule rather than rushing to catch up.
// When vsync holds the swaps to the target rate or below, it paces alone, as long as it does:
// some drivers (virtual displays among them) accept vsync and then swap at once, and frames far
// shorter than the display's period give that away; the pacer then waits by itself for good.
#pragma once

namespace engine {

class FramePacer {
public:
    // The first frame, and the first after a restart, count as one period of the target.
    static constexpr double kFallbackSeconds = 1.0 / 60.0;
    // A vsync rate this close above the target counts as the target (59.94 Hz panels, rounding).
    static constexpr double kVsyncTolerance = 1.05;
    // A frame shorter than this part of the vsync period cannot have waited for vsync.
    static constexpr double kShortFrame = 0.75;
    // Net short frames (each one that is not short takes one back) before vsync is not trusted.
    static constexpr int kShortFramesToDistrust = 10;

    // The length of the frame that starts at `now`.
    double BeginFrame(double now, int targetFrameRate);
    // Seconds to wait at `now`, after the frame's work, before the next frame starts; 0 when it
    // is late or nothing limits the rate. `vsyncRate` is the display's rate while vsync is on, else 0.
    double WaitAfterFrame(double now, int targetFrameRate, int vsyncRate);
    // Forgets the schedule (after a pause), so the next frame is not measured across the gap.
    void Restart();
    bool VsyncDistrusted() const { return vsyncDistrusted; }

private:
    static double Period(int targetFrameRate);
    bool VsyncPaces(int targetFrameRate, int vsyncRate);

    bool started = false;
    double frameStart = 0.0;
    double lastLength = -1.0;  // none measured since the start or a restart
    bool scheduled = false;
    double deadline = 0.0;
    int shortFrames = 0;
    bool vsyncDistrusted = false;
};

}  // namespace engine
