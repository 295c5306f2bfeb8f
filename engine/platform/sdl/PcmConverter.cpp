// PcmConverter: one pass over the output frames, reading the source between two samples.
#include "engine/platform/sdl/PcmConverter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns pitch and the two rates into a step through the source, sizes the output from it, then
// blends neighbouring samples for each output frame and copies the value to every channel.
// Rounding up keeps the tail: 5 source frames at step 2 give 3, read at 0, 2 and 4.
std::size_t PcmConverter::FrameCount(std::size_t sourceFrames, double step) {
    if (sourceFrames == 0 || !(step > 0.0)) return 0;
    return static_cast<std::size_t>(std::ceil(static_cast<double>(sourceFrames) / step));
}

std::int16_t PcmConverter::ToS16(float sample) {
    // NaN passes through clamp, and lround has no defined result for it.
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::vector<std::int16_t> PcmConverter::ToS16(std::span<const float> mono, int sourceRate, float pitch,
                                              const Format& device) {
    if (!(pitch > 0.0f) || sourceRate <= 0 || device.rate <= 0 || device.channels <= 0) return {};
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5, giving two frames per sample.
    const double step = static_cast<double>(pitch) * sourceRate / device.rate;
    const std::size_t frames = FrameCount(mono.size(), step);
    const auto channels = static_cast<std::size_t>(device.channels);
    std::vector<std::int16_t> out(frames * channels);
    // For an empty clip this wraps around, but `frames` is then 0 and the loop never uses it.
    const std::size_t last = mono.size() - 1;
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto index = std::min(static_cast<std::size_t>(at), last);
        const float fraction = static_cast<float>(at - static_cast<double>(index));
        // Past the end the last sample is held, so nothing is read out of range.
        const float next = mono[std::min(index + 1, last)];
        const std::int16_t value = ToS16(mono[index] + (next - mono[index]) * fraction);
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * channels), channels, value);
    }
    return out;
}

}  // namespace engine
