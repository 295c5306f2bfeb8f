// AudioClip: synthesis of tones, noise and silence, and mixing and joining of clips.
#include "engine/platform/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace engine {

namespace {

// Rounds to the nearest whole sample. A negative, infinite or NaN length fails the check, so it
// becomes an empty clip and never reaches the cast to an unsigned size.
std::size_t SampleCountFor(const std::string& name, float seconds) {
    if (seconds >= 0.0f && std::isfinite(seconds))
        return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * AudioClip::kSampleRate));
    Log::Warning("AudioClip: [" + name + "] length " + std::to_string(seconds) + " s is not a duration, using 0");
    return 0;
}

// One period of a waveform, at `phase` from 0 to 1.
float WaveAt(Waveform waveform, float phase) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(2.0f * kPi * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        // Starts at its lowest point: phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0
        // again.
        case Waveform::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Waveform::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// Samples of `seconds`, each a source value times the envelope's gain at its time.
std::vector<float> Shaped(const std::string& name, float seconds, const AudioEnvelope& envelope,
                          const std::function<float(std::size_t)>& source) {
    std::vector<float> out(SampleCountFor(name, seconds));
    // Taken from the rounded sample count rather than from `seconds`, so the envelope is fitted to
    // the samples really produced.
    const float length = static_cast<float>(out.size()) / AudioClip::kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = source(i) * envelope.GainAt(static_cast<float>(i) / AudioClip::kSampleRate, length);
    return out;
}

// The clips that exist; a missing one is logged and left out.
std::vector<const AudioClip*> Present(const std::string& name, std::initializer_list<AudioClipPtr> clips) {
    // The pointers borrow from the caller's list, so they may be used only while that list lives;
    // Mix and Concat finish with them before returning.
    std::vector<const AudioClip*> out;
    for (const AudioClipPtr& clip : clips) {
        if (clip)
            out.push_back(clip.get());
        else
            Log::Warning("AudioClip: [" + name + "] a missing clip was left out");
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::vector<float> clipSamples)
    : name(std::move(clipName)), sampleCount(clipSamples.size()), samples(std::move(clipSamples)) {}

AudioClip::AudioClip(std::string clipName, std::size_t length, std::function<AudioClipPtr()> make)
    : name(std::move(clipName)), sampleCount(length), deferred(std::move(make)) {}

// The length is settled now, while `make` waits until Samples is first called.
AudioClipPtr AudioClip::Deferred(std::string name, float seconds, std::function<AudioClipPtr()> make) {
    const std::size_t length = SampleCountFor(name, seconds);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, std::move(make)));
}

// The first call fills a deferred clip and concurrent callers wait for it. If `make` throws, the
// once flag stays unset and the next call tries again. `make` must not ask this same clip for its
// samples, since that call would wait on itself.
std::span<const float> AudioClip::Samples() const {
    std::call_once(made, [this] {
        if (!deferred) return;
        const AudioClipPtr source = deferred();
        // Drops the function together with whatever it captured, as it is not needed again.
        deferred = nullptr;
        if (source) samples.assign(source->Samples().begin(), source->Samples().end());
        else Log::Warning("AudioClip: [" + name + "] made nothing, it plays as silence");
        // Holds the clip to its announced length: with 100 samples announced, 80 made gain 20
        // zeros and 120 made lose the last 20.
        samples.resize(sampleCount, 0.0f);
    });
    return samples;
}

AudioClipPtr AudioClip::Tone(std::string name, float frequency, float seconds, const AudioEnvelope& envelope,
                             Waveform waveform) {
    // Cycles per sample; a negative frequency counts as 0, which holds the phase at 0.
    const double step = std::max(0.0, static_cast<double>(frequency)) / kSampleRate;
    auto samples = Shaped(name, seconds, envelope, [&](std::size_t i) {
        const double cycles = step * static_cast<double>(i);
        // Whole cycles are removed in double before narrowing, so late samples of a long tone keep
        // an accurate phase: 1000.25 cycles give 0.25.
        return WaveAt(waveform, static_cast<float>(cycles - std::floor(cycles)));
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

AudioClipPtr AudioClip::Noise(std::string name, float seconds, const AudioEnvelope& envelope, std::uint32_t seed) {
    // A generator of its own (xorshift32): synthesising a sound must not move the game's Random.
    std::uint32_t state = seed ? seed : 1u;
    // The state is captured by reference so that it carries over from sample to sample. It must
    // not start at 0, which these shifts and xors would leave at 0.
    auto samples = Shaped(name, seconds, envelope, [&state](std::size_t) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to about -1 to 1; 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

AudioClipPtr AudioClip::Silence(std::string name, float seconds) {
    std::vector<float> samples(SampleCountFor(name, seconds), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

AudioClipPtr AudioClip::Mix(std::string name, std::initializer_list<AudioClipPtr> clips) {
    const auto parts = Present(name, clips);
    std::size_t longest = 0;
    // sampleCount is known without making a deferred clip, and Samples later returns exactly that
    // many, so the sums below stay in bounds.
    for (const AudioClip* clip : parts) longest = std::max(longest, clip->sampleCount);
    std::vector<float> samples(longest, 0.0f);
    for (const AudioClip* clip : parts) {
        const auto from = clip->Samples();
        for (std::size_t i = 0; i < from.size(); ++i) samples[i] += from[i];
    }
    // Clamped only after every clip is added, so that peaks can cancel: 0.8 + 0.7 - 0.6 gives 0.9,
    // where clamping at each step would give 0.4.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

// Plays the clips end to end in list order, making deferred ones now; with none present the result
// is empty.
AudioClipPtr AudioClip::Concat(std::string name, std::initializer_list<AudioClipPtr> clips) {
    std::vector<float> samples;
    for (const AudioClip* clip : Present(name, clips)) {
        const auto from = clip->Samples();
        samples.insert(samples.end(), from.begin(), from.end());
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
