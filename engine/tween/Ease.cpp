/*
 * Joins four parabolas that meet at 1, the last one ending there at t = 1.
 */
#include "engine/tween/Ease.h"

namespace engine {

float OutBounceCurve(float t) {
    constexpr float kSpring = 7.5625f;
    constexpr float kWidth = 2.75f;
    if (t < 1.0f / kWidth) return kSpring * t * t;
    if (t < 2.0f / kWidth) {
        // At t = 0.5 this gives about -0.045, so the result is about 0.766.
        t -= 1.5f / kWidth;
        return kSpring * t * t + 0.75f;
    }
    if (t < 2.5f / kWidth) {
        t -= 2.25f / kWidth;
        return kSpring * t * t + 0.9375f;
    }
    t -= 2.625f / kWidth;
    return kSpring * t * t + 0.984375f;
}

}  // namespace engine
