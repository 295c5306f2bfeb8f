// AudioClip: a named mono sound of float samples (-1 to 1) at 44100 Hz, immutable once made and
// shared between sources. The game's sounds are synthesised: tones and noise shaped by envelopes,
// then mixed and strung together. A deferred clip is made on first use, so a run that never plays
// a sound (a headless one) never pays for making it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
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
    // Makes a deferred clip's samples the first time they are asked for.
    std::span<const float> Samples() const;
    float Duration() const { return static_cast<float>(sampleCount) / kSampleRate; }

    // A clip `seconds` long whose samples `make` gives when they are first needed; what it gives is
    // cut or padded with silence to that length.
    static AudioClipPtr Deferred(std::string name, float seconds, std::function<AudioClipPtr()> make);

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
    AudioClip(std::string clipName, std::size_t length, std::function<AudioClipPtr()> make);

    std::string name;
    std::size_t sampleCount = 0;
    mutable std::vector<float> samples;
    mutable std::function<AudioClipPtr()> deferred;
    mutable std::once_flag made;
};

}  // namespace engine
