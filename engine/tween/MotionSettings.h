// MotionSettings: the player's choice of reduced motion, and how fast each kind of Motion plays
// under it. Tweens read it once a frame (TweenManager); per-frame movement that is not a tween
// scales its step by Rate itself.
#pragma once

#include "engine/core/Application.h"
#include "engine/tween/Motion.h"

namespace engine {

class MotionSettings : public Service {
public:
    // Under reduced motion: a 0.3 s slide takes 0.075 s, a coin's 1.35 s flight 0.675 s.
    static constexpr float kDecorativeRate = 4.0f;
    static constexpr float kGuidingRate = 2.0f;

    static MotionSettings& Current();

    void SetReduced(bool value) { reduced = value; }
    bool Reduced() const { return reduced; }
    // Seconds of `motion` played per second of frame time.
    float Rate(Motion motion) const;
    // This frame's scaled time as `motion` plays it, for movement stepped by hand every frame.
    static float FrameTime(Motion motion);

private:
    bool reduced = false;
};

}  // namespace engine
