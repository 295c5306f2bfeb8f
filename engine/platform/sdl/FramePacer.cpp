// FramePacer: deadlines by whole periods, reset when the loop falls behind or pauses; vsync
// trusted until frames show it does not wait.
#include "engine/platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

// BeginFrame records a frame's start and the length of the one before; WaitAfterFrame then uses
// that length to judge vsync and the start to set a deadline. They are called in that order, once
// each per frame.
double FramePacer::Period(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : kFallbackSeconds;
}

double FramePacer::BeginFrame(double now, int targetFrameRate) {
    lastLength = started ? std::max(0.0, now - frameStart) : -1.0;
    started = true;
    frameStart = now;
    return lastLength >= 0.0 ? lastLength : Period(targetFrameRate);
}

bool FramePacer::VsyncPaces(int targetFrameRate, int vsyncRate) {
    if (vsyncDistrusted || vsyncRate <= 0 || vsyncRate > targetFrameRate * kVsyncTolerance) return false;
    if (lastLength >= 0.0) {
        // At 60 Hz the limit is 0.75 / 60, or 12.5 ms.
        const bool tooShort = lastLength < kShortFrame / vsyncRate;
        shortFrames = std::max(0, shortFrames + (tooShort ? 1 : -1));
        vsyncDistrusted = shortFrames >= kShortFramesToDistrust;
    }
    return !vsyncDistrusted;
}

double FramePacer::WaitAfterFrame(double now, int targetFrameRate, int vsyncRate) {
    if (targetFrameRate <= 0 || VsyncPaces(targetFrameRate, vsyncRate)) {
        scheduled = false;
        return 0.0;
    }
    const double period = Period(targetFrameRate);
    // At 50 frames per second, a frame started at 0 is due at 20 ms and the next at 40 ms, even if
    // the sleep overran to 21.
    deadline = (scheduled ? deadline : frameStart) + period;
    scheduled = true;
    if (now - deadline > period) deadline = now;
    return std::max(0.0, deadline - now);
}

void FramePacer::Restart() {
    started = false;
    lastLength = -1.0;
    scheduled = false;
}

}  // namespace engine
