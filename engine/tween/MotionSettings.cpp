/*
 * Turns the reduced-motion choice into a playback rate, and scales the frame's time by it.
 */
#include "engine/tween/MotionSettings.h"

#include "engine/core/Time.h"

namespace engine {

MotionSettings& MotionSettings::Current() { return Application::Current().GetService<MotionSettings>(); }

float MotionSettings::Rate(Motion motion) const {
    if (!reduced) return 1.0f;
    switch (motion) {
        case Motion::Essential: return 1.0f;
        case Motion::Decorative: return kDecorativeRate;
        // Zero makes FrameTime return 0, so movement stepped by it stays where it is.
        case Motion::Ambient: return 0.0f;
        case Motion::Guiding: return kGuidingRate;
    }
    return 1.0f;
}

float MotionSettings::FrameTime(Motion motion) { return Time::deltaTime * Current().Rate(motion); }

}  // namespace engine
