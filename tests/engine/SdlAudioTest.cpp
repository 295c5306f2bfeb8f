// Tests of the sound device path: PcmConverter's resampling and sample conversion, and
// SdlMixerAudioBackend on SDL's dummy audio driver (which plays to nowhere in real time, so the
// clips here are long enough never to end on the device while a test runs).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/sdl/PcmConverter.h"
#include "engine/platform/sdl/SdlMixerAudioBackend.h"

namespace engine {
namespace {

TEST(SdlPcmConverter, PitchAndDeviceRateSetTheNumberOfFrames) {
    const struct {
        std::size_t source;
        double step;
        std::size_t frames;
    } cases[] = {{100, 1.0, 100}, {100, 2.0, 50}, {101, 2.0, 51}, {100, 0.5, 200},
                 {100, 3.0, 34},  {0, 1.0, 0},    {100, 0.0, 0}, {100, -1.0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PcmConverter::FrameCount(c.source, c.step), c.frames) << c.source << " by " << c.step;

    const std::vector<float> tenth(4410, 0.25f);
    const PcmConverter::Format stereo48{48000, 2};
    // 4410 frames at 44100 Hz played twice as fast: 0.05 s, which is 2400 frames at 48 kHz.
    EXPECT_EQ(PcmConverter::ToS16(tenth, 44100, 2.0f, stereo48).size(), 2u * 2400u);
    EXPECT_EQ(PcmConverter::ToS16(tenth, 44100, 1.0f, {44100, 1}).size(), 4410u);
    EXPECT_TRUE(PcmConverter::ToS16(tenth, 44100, 0.0f, stereo48).empty());
}

TEST(SdlPcmConverter, SamplesAreInterpolatedClippedAndCopiedToEveryChannel) {
    const std::vector<float> ramp{0.0f, 1.0f};
    EXPECT_EQ(PcmConverter::ToS16(ramp, 44100, 0.5f, {44100, 2}),
              (std::vector<std::int16_t>{0, 0, 16384, 16384, 32767, 32767, 32767, 32767}));
    const struct {
        float sample;
        std::int16_t value;
    } cases[] = {{1.0f, 32767}, {-1.0f, -32767}, {3.0f, 32767}, {-3.0f, -32767}, {0.0f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 32767}};
    for (const auto& c : cases) EXPECT_EQ(PcmConverter::ToS16(c.sample), c.value) << c.sample;
}

// SDL for audio alone on the given driver. Left to itself it also looks for the desktop's message
// bus, which under a virtual X display libdbus starts on demand and never frees.
void UseAudioDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// The chunk a mixer channel is playing, in bytes; -1 when none plays.
int PlayingBytes() {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) return static_cast<int>(Mix_GetChunk(channel)->alen);
    return -1;
}

int PlayingVolume() {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) return Mix_Volume(channel, -1);
    return -1;
}

class SdlMixerBackend : public ::testing::Test {
protected:
    static constexpr float kClipSeconds = 4.0f;

    void SetUp() override {
        UseAudioDriver("dummy");
        backend = SdlMixerAudioBackend::Open();
        ASSERT_NE(backend, nullptr);
        const PcmConverter::Format& format = backend->DeviceFormat();
        fullBytes = static_cast<int>(kClipSeconds * format.rate) * format.channels * 2;
    }

    Application app;
    std::unique_ptr<SdlMixerAudioBackend> backend;
    AudioClipPtr clip = AudioClip::Tone("tone", 440.0f, kClipSeconds);
    int fullBytes = 0;
};

TEST_F(SdlMixerBackend, AVoiceSoundsUntilTheBookSaysItHasPlayedOut) {
    const AudioBackend::VoiceId voice = backend->Start(clip, {}, 0.0);
    EXPECT_EQ(backend->SoundingVoiceCount(), 1);
    EXPECT_EQ(PlayingBytes(), fullBytes);
    backend->Advance(kClipSeconds - 0.5f);
    EXPECT_TRUE(backend->IsActive(voice));
    EXPECT_EQ(backend->SoundingVoiceCount(), 1);
    backend->Advance(1.0f);
    EXPECT_FALSE(backend->IsActive(voice));
    EXPECT_EQ(PlayingBytes(), -1);

    const AudioBackend::VoiceId stopped = backend->Start(clip, {}, 0.0);
    backend->Stop(stopped);
    EXPECT_FALSE(backend->IsActive(stopped));
    EXPECT_EQ(PlayingBytes(), -1);
}

TEST_F(SdlMixerBackend, EveryPauseSilencesTheDeviceAndResumingPlaysOnFromTheBook) {
    const AudioBackend::VoiceId voice = backend->Start(clip, {}, 0.0);
    backend->Advance(1.0f);
    backend->SetPaused(voice, true);
    EXPECT_EQ(PlayingBytes(), -1);
    EXPECT_TRUE(backend->IsActive(voice));
    backend->SetPaused(voice, false);
    EXPECT_EQ(PlayingBytes(), fullBytes * 3 / 4);  // from 1 s into the 4 s clip

    backend->SetMasterPaused(true);
    EXPECT_EQ(PlayingBytes(), -1);
    app.SetPaused(true);
    backend->SetMasterPaused(false);
    EXPECT_EQ(PlayingBytes(), -1);  // the app in the background stays silent
    app.SetPaused(false);
    EXPECT_EQ(backend->SoundingVoiceCount(), 1);
}

TEST_F(SdlMixerBackend, ALoopStartedPartWayPlaysTheRestOnceThenLoopsTheWholeClip) {
    backend->Start(clip, {.loop = true}, kClipSeconds / 2);
    EXPECT_EQ(PlayingBytes(), fullBytes / 2);
    Mix_HaltChannel(-1);  // as the device does when the rest has played
    backend->Advance(0.01f);
    EXPECT_EQ(PlayingBytes(), fullBytes);
}

TEST_F(SdlMixerBackend, PitchVolumeAndSeekChangeWhatTheChannelPlays) {
    const AudioBackend::VoiceId voice = backend->Start(clip, {.volume = 0.5f, .pitch = 2.0f}, 0.0);
    EXPECT_EQ(PlayingBytes(), fullBytes / 2);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 2);
    backend->SetMasterVolume(0.5f);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 4);

    backend->Change(voice, {.volume = 1.0f, .pitch = 1.0f});
    EXPECT_EQ(PlayingBytes(), fullBytes);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 2);
    backend->Seek(voice, kClipSeconds / 4);
    EXPECT_EQ(PlayingBytes(), fullBytes * 3 / 4);
    EXPECT_EQ(backend->SoundingVoiceCount(), 1);
}

TEST(SdlMixerBackendFallback, WithoutADeviceThereIsNoBackendAndOneLogLine) {
    UseAudioDriver("no-such-driver");
    Log::ClearRecent();
    Log::SetEchoToStderr(false);
    EXPECT_EQ(SdlMixerAudioBackend::Open(), nullptr);
    Log::SetEchoToStderr(true);
    const std::vector<std::string> lines = Log::Recent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Warning: Audio: no audio device"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine
