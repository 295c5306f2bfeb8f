// AudioEnvelope: piecewise-linear gain over a sound's length.
#include "engine/platform/AudioEnvelope.h"

#include <algorithm>

namespace engine {

// A stage of zero length fails its own test below, so neither division meets a zero divisor.
float AudioEnvelope::GainAt(float t, float length) const {
    if (!(length > 0.0f) || t < 0.0f || t > length) return 0.0f;
    float a = std::max(0.0f, attack);
    float d = std::max(0.0f, decay);
    float r = std::max(0.0f, release);
    // Stages of 0.1, 0.1 and 0.2 s in a 0.2 s sound scale by 0.5 to 0.05, 0.05 and 0.1 s.
    if (const float total = a + d + r; total > length) {
        const float fit = length / total;
        a *= fit;
        d *= fit;
        r *= fit;
    }
    float level = sustain;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1.0f + (sustain - 1.0f) * (t - a) / d;
    if (r > 0.0f && t > length - r) level *= (length - t) / r;
    return std::clamp(level * peak, 0.0f, 1.0f);
}

}  // namespace engine
