// PcmConverter: an AudioClip's mono float samples as a sound device plays them: resampled for the
// pitch (and for a device rate other than the clip's) by linear interpolation, spread over the
// device's channels and written as signed 16-bit integers. Pitch 2 gives half as many frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PcmConverter {
public:
    struct Format {
        int rate = 44100;  // frames per second
        int channels = 2;  // interleaved
    };

    // Frames played from `sourceFrames` when each step moves `step` source frames (step > 0).
    static std::size_t FrameCount(std::size_t sourceFrames, double step);
    // `pitch` must be above 0; a clip at `sourceRate` becomes interleaved frames of `device`.
    static std::vector<std::int16_t> ToS16(std::span<const float> mono, int sourceRate, float pitch,
                                           const Format& device);
    // -1..1 onto -32767..32767, clipped beyond; NaN is silence.
    static std::int16_t ToS16(float sample);
};

}  // namespace engine
