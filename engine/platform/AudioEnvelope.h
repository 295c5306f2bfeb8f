// AudioEnvelope: the loudness shape of a synthesised sound (attack, decay, sustain, release).
#pragma once

namespace engine {

struct AudioEnvelope {
    float attack = 0.005f;  // seconds from silence to the peak
    float decay = 0.0f;     // seconds from the peak down to the sustain level
    float sustain = 1.0f;   // level held until the release, relative to the peak
    float release = 0.02f;  // seconds down to silence at the end
    float peak = 1.0f;      // loudest level, 0 to 1

    // Gain at `t` seconds into a sound `length` seconds long. When attack, decay and release do
    // not fit in the length they shrink in proportion; outside the sound the gain is 0.
    float GainAt(float t, float length) const;
};

}  // namespace engine
