// GameSounds: every clip is made once per process, when first played, and shared; clips never
// change once made.
#include "app/content/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Math.h"

namespace skyroutes::content {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioEnvelope;
using engine::Waveform;

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

std::size_t SampleAt(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// The pitch `semitones` above A4 (440 Hz).
float Pitch(int semitones) { return 440.0f * std::exp2(static_cast<float>(semitones) / 12.0f); }

// A buffer that clips are laid into at given times. A looping one carries what runs past its end
// round to its start, so its last sample leads into its first.
class Track {
public:
    enum class Ends { Cut, Wrap };

    Track(float seconds, Ends endsAs) : samples(SampleAt(seconds), 0.0f), ends(endsAs) {}

    Track& Add(const AudioClipPtr& clip, float at, float gain = 1.0f) {
        const std::size_t start = SampleAt(at);
        const auto from = clip->Samples();
        for (std::size_t i = 0; i < from.size(); ++i) {
            std::size_t to = start + i;
            if (to >= samples.size()) {
                if (ends == Ends::Cut || samples.empty()) break;
                to %= samples.size();
            }
            samples[to] += from[i] * gain;
        }
        return *this;
    }

    AudioClipPtr Make(std::string name) {
        for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
        return std::make_shared<AudioClip>(std::move(name), std::move(samples));
    }

private:
    std::vector<float> samples;
    Ends ends;
};

// A struck tone: a quick attack, a long fall, and a quieter inharmonic partial that gives the
// metallic ring of a bell or a coin.
AudioClipPtr Bell(float frequency, float seconds, float peak) {
    const AudioEnvelope body{0.003f, seconds * 0.45f, 0.35f, seconds * 0.5f, peak};
    const AudioEnvelope ring{0.002f, seconds * 0.25f, 0.2f, seconds * 0.3f, peak * 0.3f};
    return AudioClip::Mix("bell", {AudioClip::Tone("body", frequency, seconds, body),
                                   AudioClip::Tone("ring", frequency * 2.76f, seconds * 0.6f, ring)});
}

// A tone that glides from `from` to `to` Hz (evenly in pitch, not in hertz).
AudioClipPtr Glide(float from, float to, float seconds, const AudioEnvelope& envelope, Waveform waveform) {
    std::vector<float> out(SampleAt(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float frequency = from * std::pow(to / from, t / seconds);
        const auto cycle = static_cast<float>(phase - std::floor(phase));
        const float wave = waveform == Waveform::Triangle ? 1.0f - 4.0f * std::abs(cycle - 0.5f)
                                                          : std::sin(2.0f * engine::kPi * cycle);
        out[i] = wave * envelope.GainAt(t, seconds);
        phase += frequency / kRate;
    }
    return std::make_shared<AudioClip>("glide", std::move(out));
}

// Air rushing past: noise through a low-pass whose corner glides from `from` to `to` Hz.
AudioClipPtr Whoosh(float from, float to, float seconds, const AudioEnvelope& envelope, std::uint32_t seed) {
    const AudioClipPtr noise = AudioClip::Noise("noise", seconds, envelope, seed);
    const auto raw = noise->Samples();
    std::vector<float> out(raw.size());
    float low = 0.0f;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float corner = from * std::pow(to / from, t / seconds);
        low += (1.0f - std::exp(-2.0f * engine::kPi * corner / kRate)) * (raw[i] - low);
        out[i] = low;
    }
    return std::make_shared<AudioClip>("whoosh", std::move(out));
}

// A soft click: a short triangle blip with a faint overtone on top.
AudioClipPtr Tap(float seconds) {
    return Track(seconds, Track::Ends::Cut)
        .Add(AudioClip::Tone("blip", Pitch(15), 0.1f, {0.002f, 0.03f, 0.25f, 0.06f, 0.45f}, Waveform::Triangle), 0.0f)  // C6
        .Add(AudioClip::Tone("overtone", Pitch(27), 0.05f, {0.002f, 0.02f, 0.2f, 0.03f, 0.15f}), 0.0f)  // C7
        .Make(GameSounds::kTap);
}

// A bright two-note "ka-ching" over a short burst of rustle.
AudioClipPtr Purchase(float seconds) {
    return Track(seconds, Track::Ends::Cut)
        .Add(Whoosh(5000.0f, 2000.0f, 0.06f, {0.002f, 0.0f, 1.0f, 0.05f, 0.3f}, 7), 0.0f)
        .Add(Bell(Pitch(26), 0.12f, 0.45f), 0.0f)   // B5
        .Add(Bell(Pitch(31), 0.4f, 0.5f), 0.09f)    // E6
        .Make(GameSounds::kPurchase);
}

// Engines spooling up: rising air and a rising hum.
AudioClipPtr TakeOff(float seconds) {
    return Track(seconds, Track::Ends::Cut)
        .Add(Whoosh(300.0f, 2600.0f, 0.8f, {0.45f, 0.0f, 1.0f, 0.3f, 0.9f}, 11), 0.0f)
        .Add(Glide(170.0f, 520.0f, 0.8f, {0.3f, 0.0f, 1.0f, 0.35f, 0.22f}, Waveform::Triangle), 0.0f)
        .Make(GameSounds::kTakeOff);
}

// Falling air, then the two-tone chime of an arrivals hall.
AudioClipPtr Landing(float seconds) {
    return Track(seconds, Track::Ends::Cut)
        .Add(Whoosh(2200.0f, 300.0f, 0.45f, {0.05f, 0.0f, 1.0f, 0.3f, 0.7f}, 13), 0.0f)
        .Add(Glide(480.0f, 200.0f, 0.45f, {0.05f, 0.0f, 1.0f, 0.3f, 0.18f}, Waveform::Triangle), 0.0f)
        .Add(Bell(Pitch(10), 0.3f, 0.4f), 0.35f)   // G5
        .Add(Bell(Pitch(7), 0.45f, 0.4f), 0.5f)    // E5
        .Make(GameSounds::kLanding);
}

// Coins dropping into a purse: quick rising metallic blips.
AudioClipPtr Coins(float seconds) {
    Track track(seconds, Track::Ends::Cut);
    const int steps[] = {31, 34, 36, 38, 43};  // E6 G6 A6 B6 E7
    float at = 0.0f;
    for (int step : steps) {
        track.Add(Bell(Pitch(step), 0.14f, 0.32f), at);
        at += 0.06f;
    }
    return track.Make(GameSounds::kCoins);
}

// A short fanfare: a rising major arpeggio that rings out on its top note over the full chord.
AudioClipPtr CityUnlock(float seconds) {
    Track track(seconds, Track::Ends::Cut);
    const int steps[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    float at = 0.0f;
    for (int step : steps) {
        const float length = seconds - at;
        track.Add(AudioClip::Tone("note", Pitch(step), length, {0.01f, 0.15f, 0.5f, length * 0.6f, 0.2f}, Waveform::Triangle), at);
        track.Add(Bell(Pitch(step + 12), 0.25f, 0.12f), at);
        at += 0.11f;
    }
    return track.Make(GameSounds::kCityUnlock);
}

// A power-up: a quick rising sweep that lands on a sparkle.
AudioClipPtr Upgrade(float seconds) {
    return Track(seconds, Track::Ends::Cut)
        .Add(Glide(330.0f, 990.0f, 0.25f, {0.01f, 0.0f, 1.0f, 0.05f, 0.35f}, Waveform::Triangle), 0.0f)
        .Add(Bell(Pitch(31), 0.28f, 0.3f), 0.22f)  // E6
        .Add(Bell(Pitch(38), 0.25f, 0.2f), 0.25f)  // B6
        .Make(GameSounds::kUpgrade);
}

// Eight seconds of Am, F, C, G: a soft pad under a slow arpeggio. Every note fades in and out,
// and the last chord's tail is carried round into the start, so the loop has no seam.
AudioClipPtr Loop(float seconds) {
    const float chordSeconds = seconds / 4.0f;
    constexpr float kStep = 0.25f;
    const int chords[][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};  // A C E, F A C, C E G, G B D
    Track track(seconds, Track::Ends::Wrap);
    float at = 0.0f;
    for (const auto& chord : chords) {
        for (int note : chord)
            track.Add(AudioClip::Tone("pad", Pitch(note - 12), chordSeconds + 0.8f, {0.6f, 0.0f, 1.0f, 0.9f, 0.09f}), at);
        for (int i = 0; i < static_cast<int>(chordSeconds / kStep); ++i) {
            const int note = chord[i % 3] + (i % 6 < 3 ? 0 : 12);
            track.Add(Bell(Pitch(note), 0.6f, 0.12f), at + kStep * static_cast<float>(i));
        }
        at += chordSeconds;
    }
    return track.Make("music");
}

// Made when first played: a run that plays no sound (a headless one) never makes them.
AudioClipPtr Deferred(const char* name, float seconds, AudioClipPtr (*make)(float)) {
    return AudioClip::Deferred(name, seconds, [make, seconds] { return make(seconds); });
}

struct Clips {
    AudioClipPtr tap = Deferred(GameSounds::kTap, 0.1f, Tap);
    AudioClipPtr purchase = Deferred(GameSounds::kPurchase, 0.5f, Purchase);
    AudioClipPtr takeOff = Deferred(GameSounds::kTakeOff, 0.8f, TakeOff);
    AudioClipPtr landing = Deferred(GameSounds::kLanding, 0.95f, Landing);
    AudioClipPtr coins = Deferred(GameSounds::kCoins, 0.45f, Coins);
    AudioClipPtr cityUnlock = Deferred(GameSounds::kCityUnlock, 1.0f, CityUnlock);
    AudioClipPtr upgrade = Deferred(GameSounds::kUpgrade, 0.5f, Upgrade);
    AudioClipPtr music = Deferred("music", 8.0f, Loop);  // four chords of two seconds
};

const Clips& Made() {
    static const Clips clips;
    return clips;
}

Sound Effect(const AudioClipPtr& clip, float volume) {
    Sound sound;
    sound.name = clip->Name();
    sound.clip = clip;
    sound.volume = volume;
    return sound;
}

}  // namespace

std::vector<Sound> GameSounds::Effects() {
    const Clips& c = Made();
    return {Effect(c.tap, 0.6f),     Effect(c.purchase, 0.85f), Effect(c.takeOff, 0.8f),  Effect(c.landing, 0.8f),
            Effect(c.coins, 0.8f),   Effect(c.cityUnlock, 0.9f), Effect(c.upgrade, 0.85f)};
}

AudioClipPtr GameSounds::Music() { return Made().music; }

}  // namespace skyroutes::content
