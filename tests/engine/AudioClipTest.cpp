// Synthesised clips: tone length, pitch and envelope, noise, mixing and joining, bad lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/AudioClip.h"

using namespace engine;

namespace {

// Zero counts as not negative, so a crossing through an exact zero is counted once and silence
// gives 0. Fewer than two samples give 0 as well.
int SignChanges(std::span<const float> samples) {
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++changes;
    return changes;
}

// The peak by magnitude, so a negative peak counts like a positive one; an empty span gives 0.
float Loudest(std::span<const float> samples) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

}  // namespace

TEST(AudioEnvelope, GainRisesDecaysHoldsAndReleases) {
    // Attack 0.1 s, decay 0.1 s, hold at half the level, release 0.2 s, level 0.8. Over one
    // second, 0.05 s is halfway up (0.4), 0.15 s is halfway from 0.8 down to the held 0.4 (0.6),
    // and 0.9 s is halfway through the release (0.2).
    const AudioEnvelope envelope{0.1f, 0.1f, 0.5f, 0.2f, 0.8f};
    const struct {
        float t, gain;
    } cases[] = {{-0.1f, 0}, {0, 0}, {0.05f, 0.4f}, {0.1f, 0.8f}, {0.15f, 0.6f}, {0.5f, 0.4f}, {0.9f, 0.2f}, {1.0f, 0}, {1.1f, 0}};
    for (const auto& c : cases) EXPECT_NEAR(envelope.GainAt(c.t, 1.0f), c.gain, 1e-5f) << "at " << c.t;
    // In 0.2 s the 0.4 s of attack, decay and release shrink to half.
    EXPECT_NEAR(envelope.GainAt(0.025f, 0.2f), 0.4f, 1e-5f);
    // The attack now takes 0.05 s instead of 0.1 s, so the full level is reached here.
    EXPECT_NEAR(envelope.GainAt(0.05f, 0.2f), 0.8f, 1e-5f);
}

TEST(AudioClip, AToneHasItsLengthFrequencyAndEnvelope) {
    const struct {
        Waveform waveform;
        float frequency;
    } cases[] = {{Waveform::Sine, 440.0f}, {Waveform::Square, 220.0f}, {Waveform::Triangle, 330.0f}, {Waveform::Saw, 100.0f}};
    for (const auto& c : cases) {
        // With no decay and a hold at 1, the tone stays at its full level of 0.6 between the
        // fades, which is the peak checked below.
        const AudioEnvelope envelope{0.01f, 0.0f, 1.0f, 0.05f, 0.6f};
        const AudioClipPtr clip = AudioClip::Tone("tone", c.frequency, 0.5f, envelope, c.waveform);
        // Half a second at 44100 samples a second.
        ASSERT_EQ(clip->Samples().size(), 22050u);
        EXPECT_FLOAT_EQ(clip->Duration(), 0.5f);
        EXPECT_NEAR(SignChanges(clip->Samples()), c.frequency, 2.0f);  // two a period, for half a second
        EXPECT_NEAR(Loudest(clip->Samples()), 0.6f, 0.01f);
        // The attack starts from a gain of zero, so even a square wave begins silent.
        EXPECT_EQ(clip->Samples().front(), 0.0f);
        // The release spans 2205 samples, so one sample before the end the gain is about 0.6 /
        // 2205, or 0.0003.
        EXPECT_LT(std::abs(clip->Samples().back()), 0.001f);
    }
}

TEST(AudioClip, MixLastsAsLongAsTheLongestAndConcatAsLongAsAll) {
    const AudioClipPtr low = AudioClip::Tone("low", 200.0f, 0.2f);
    const AudioClipPtr high = AudioClip::Tone("high", 800.0f, 0.3f, {}, Waveform::Triangle);
    const AudioClipPtr mixed = AudioClip::Mix("chord", {low, high});
    EXPECT_EQ(mixed->Name(), "chord");
    ASSERT_EQ(mixed->Samples().size(), high->Samples().size());
    // Sample 1000 lies within both clips, so it is their sum, held to full scale.
    EXPECT_FLOAT_EQ(mixed->Samples()[1000], std::clamp(low->Samples()[1000] + high->Samples()[1000], -1.0f, 1.0f));
    // The low tone ends after 8820 samples, so from there on the mix is the high tone alone.
    EXPECT_FLOAT_EQ(mixed->Samples()[10000], high->Samples()[10000]);

    const AudioClipPtr joined = AudioClip::Concat("jingle", {low, AudioClip::Silence("gap", 0.1f), high});
    EXPECT_NEAR(joined->Duration(), 0.6f, 1e-4f);
    // The gap of 0.1 s is 4410 samples long, and the high tone follows it directly.
    const std::size_t highStart = low->Samples().size() + 4410;
    EXPECT_EQ(joined->Samples()[low->Samples().size() + 100], 0.0f);
    EXPECT_EQ(joined->Samples()[highStart + 500], high->Samples()[500]);
}

TEST(AudioClip, MixedSamplesStayWithinFullScale) {
    // No attack, decay or release and a level of 1: the wave is at full scale throughout, so three
    // copies would add up to 3 if the mix were not clamped.
    const AudioClipPtr square = AudioClip::Tone("square", 100.0f, 0.1f, {0, 0, 1, 0, 1}, Waveform::Square);
    const AudioClipPtr loud = AudioClip::Mix("loud", {square, square, square});
    EXPECT_FLOAT_EQ(Loudest(loud->Samples()), 1.0f);
}

TEST(AudioClip, NoiseRepeatsForASeedAndDiffersForAnother) {
    const AudioClipPtr a = AudioClip::Noise("hiss", 0.05f, {}, 3);
    const AudioClipPtr b = AudioClip::Noise("hiss", 0.05f, {}, 3);
    // Only the seed differs, so a difference in the samples can come from nothing else.
    const AudioClipPtr c = AudioClip::Noise("hiss", 0.05f, {}, 4);
    // This form of std::equal reads as many samples from the second clip as the first one has,
    // which holds because both were given the same length.
    EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin()));
    EXPECT_FALSE(std::equal(a->Samples().begin(), a->Samples().end(), c->Samples().begin()));
    EXPECT_LE(Loudest(a->Samples()), 1.0f);
    // The clip has 2205 samples; independent signs would change at about half the pairs, while a
    // 440 Hz tone of this length changes about 44 times.
    EXPECT_GT(SignChanges(a->Samples()), 500);  // noise crosses zero far more often than a tone
}

TEST(AudioClip, ABadLengthOrAMissingClipIsLoggedAndLeftOut) {
    Log::SetEchoToStderr(false);
    // The recent log is shared, so it is emptied to make sure the messages found below come from
    // this test.
    Log::ClearRecent();
    const AudioClipPtr none = AudioClip::Tone("broken", 440.0f, -1.0f);
    const AudioClipPtr joined = AudioClip::Concat("joined", {AudioClip::Silence("gap", 0.1f), nullptr});
    Log::SetEchoToStderr(true);
    // A bad length still gives a clip that can be used, with no samples, rather than a null
    // pointer.
    EXPECT_TRUE(none->Samples().empty());
    EXPECT_TRUE(Log::Contains("AudioClip: [broken] length -1.000000 s is not a duration, using 0"));
    // Only the gap of 0.1 s remains; the null entry adds no samples.
    EXPECT_EQ(joined->Samples().size(), 4410u);
    EXPECT_TRUE(Log::Contains("AudioClip: [joined] a missing clip was left out"));
}

TEST(AudioClip, ADeferredClipIsMadeOnceOnFirstUseAndKeepsItsDeclaredLength) {
    int made = 0;
    const AudioClipPtr clip = AudioClip::Deferred("chime", 0.5f, [&made] {
        ++made;
        // Longer than the 0.5 s declared, so the surplus has to be cut off.
        return AudioClip::Tone("longer", 440.0f, 0.8f);
    });
    EXPECT_EQ(clip->Name(), "chime");
    EXPECT_FLOAT_EQ(clip->Duration(), 0.5f);
    EXPECT_EQ(made, 0) << "its length is known before it is made";

    const AudioClipPtr mixed = AudioClip::Mix("both", {clip, AudioClip::Silence("quiet", 0.2f)});
    EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(AudioClip::kSampleRate / 2));
    // Both the mix and the direct read above needed the samples, yet the maker ran a single time.
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(mixed->Duration(), 0.5f);
    EXPECT_GT(Loudest(mixed->Samples()), 0.5f);
}

TEST(AudioClip, ADeferredClipThatMakesNothingOrTooLittleIsPaddedWithSilence) {
    Log::ClearRecent();
    const AudioClipPtr empty = AudioClip::Deferred("none", 0.1f, [] { return AudioClipPtr(); });
    const AudioClipPtr shorter = AudioClip::Deferred("short", 0.1f, [] { return AudioClip::Tone("t", 440.0f, 0.05f); });
    // Both reach the declared 0.1 s: one is padding throughout, the other half tone and half
    // padding.
    EXPECT_EQ(empty->Samples().size(), shorter->Samples().size());
    EXPECT_EQ(Loudest(empty->Samples()), 0.0f);
    // The last quarter starts at 0.075 s, past the end of the 0.05 s tone, so it holds padding
    // only.
    EXPECT_EQ(Loudest(shorter->Samples().subspan(shorter->Samples().size() * 3 / 4)), 0.0f);
    EXPECT_TRUE(Log::Contains("AudioClip: [none] made nothing, it plays as silence"));
}
