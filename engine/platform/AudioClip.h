// AudioClip: a named mono sound of float samples (-1 to 1) at 44100 Hz, immutable once made and
// shared between sources. The game's sounds are synthesised: tones and noise shaped by envelopes,
// then mixed and strung together.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/AudioEnvelope.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string clipName, std::vector<float> clipSamples);

    const std::string& Name() const { return name; }
    std::span<const float> Samples() const { return samples; }
    float Duration() const { return static_cast<float>(samples.size()) / kSampleRate; }

    static AudioClipPtr Tone(std::string name, float frequency, float seconds, const AudioEnvelope& envelope = {},
                             Waveform waveform = Waveform::Sine);
    // White noise; the same seed gives the same samples.
    static AudioClipPtr Noise(std::string name, float seconds, const AudioEnvelope& envelope = {},
                              std::uint32_t seed = 1);
    static AudioClipPtr Silence(std::string name, float seconds);
    // Played together: as long as the longest, samples summed and limited to -1 to 1.
    static AudioClipPtr Mix(std::string name, std::initializer_list<AudioClipPtr> clips);
    // Played one after another.
    static AudioClipPtr Concat(std::string name, std::initializer_list<AudioClipPtr> clips);

private:
    std::string name;
    std::vector<float> samples;
};

}  // namespace engine
