// FramePacer: deadlines by whole periods, reset when the loop falls behind or pauses.
#include "engine/platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::Period(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : kFallbackSeconds;
}

double FramePacer::BeginFrame(double now, int targetFrameRate) {
    const double length = started ? std::max(0.0, now - frameStart) : Period(targetFrameRate);
    started = true;
    frameStart = now;
    return length;
}

double FramePacer::WaitAfterFrame(double now, int targetFrameRate, int vsyncRate) {
    const bool vsyncPaces = vsyncRate > 0 && vsyncRate <= targetFrameRate * kVsyncTolerance;
    if (targetFrameRate <= 0 || vsyncPaces) {
        scheduled = false;
        return 0.0;
    }
    const double period = Period(targetFrameRate);
    deadline = (scheduled ? deadline : frameStart) + period;
    scheduled = true;
    if (now - deadline > period) deadline = now;
    return std::max(0.0, deadline - now);
}

void FramePacer::Restart() {
    started = false;
    scheduled = false;
}

}  // namespace engine
