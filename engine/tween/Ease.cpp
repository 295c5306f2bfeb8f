#include "engine/tween/Ease.h"

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;

float OutBounce(float t) {
    constexpr float kSpring = 7.5625f;
    constexpr float kWidth = 2.75f;
    if (t < 1.0f / kWidth) return kSpring * t * t;
    if (t < 2.0f / kWidth) {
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
}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    const float u = t - 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::OutQuart: return 1.0f - u * u * u * u;
        case Ease::OutBack: return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        case Ease::InBack: return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
