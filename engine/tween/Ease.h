// Ease: the easing curves tweens play along, as closed forms of Robert Penner's equations.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, OutQuart, OutBack, InBack, OutBounce };

// The bounce's four arcs, out of line: the other curves are a few multiplications.
float OutBounceCurve(float t);

// The eased fraction for a linear fraction `t`; t is clamped to [0, 1] (NaN reads as 0). The back
// curves leave [0, 1] on the way: they overshoot by the classic 1.70158. Inline: every running
// tween asks for it every frame.
inline float Evaluate(Ease ease, float t) {
    constexpr float kBackOvershoot = 1.70158f;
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
        case Ease::OutBounce: return OutBounceCurve(t);
    }
    return t;
}

}  // namespace engine
