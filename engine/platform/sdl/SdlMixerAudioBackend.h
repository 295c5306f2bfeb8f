// SdlMixerAudioBackend: voices played aloud through SDL2_mixer. Every voice's clip, position and
// end are kept on the frame clock by a NullAudioBackend, as on every backend, so sources behave
// alike with and without a device; the device follows that book: a voice sounds while it is
// neither paused nor held by the listener's or the app's pause, from the book's position, on a
// mixer channel of its own. Clips are converted once per pitch (PcmConverter) and kept while
// they live. A loop started part-way plays to its clip's end once, then loops whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/sdl/PcmConverter.h"

struct Mix_Chunk;

namespace engine {

class Application;

class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 256;
    // Slower than this, a clip's samples would fill memory for next to no sound.
    static constexpr float kMinAudiblePitch = 0.05f;
    static constexpr float kPitchStep = 0.01f;  // pitches are converted to the nearest step
    static constexpr std::size_t kMaxConverted = 64;

    // The device backend, or null after one log line when no audio device opens.
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings, double startSeconds) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, double seconds) override;
    bool IsActive(VoiceId voice) const override { return book.IsActive(voice); }
    double Position(VoiceId voice) const override { return book.Position(voice); }
    void SetMasterVolume(float volume) override;
    void SetMasterPaused(bool paused) override;
    void Advance(float seconds) override;

    const PcmConverter::Format& DeviceFormat() const { return format; }
    // How many voices the device is playing now.
    int SoundingVoiceCount() const;

private:
    using Pcm = std::shared_ptr<const std::vector<std::int16_t>>;
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        VoiceSettings settings;
        bool paused = false;
        Mix_Chunk* chunk = nullptr;  // while sounding
        int channel = -1;
        Pcm pcm{};
        bool tail = false;
    };
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        float pitch;
        Pcm pcm;
    };

    explicit SdlMixerAudioBackend(const PcmConverter::Format& deviceFormat);
    Voice* Find(VoiceId voice);
    bool ShouldSound(const Voice& voice) const;
    // Starts or silences the device's playback to match the book.
    void Sync(Voice& voice);
    void SyncAll();
    void Play(Voice& voice, double fromSeconds);
    void Silence(Voice& voice);
    bool OnItsChannel(const Voice& voice) const;
    void ApplyVolume(const Voice& voice) const;
    int PlayOnFreeChannel(Mix_Chunk* chunk, int loops);
    static float SteppedPitch(float pitch);
    // The clip's samples at a stepped pitch, converted on first use.
    Pcm ConvertedFor(const AudioClipPtr& clip, float steppedPitch);

    NullAudioBackend book;
    PcmConverter::Format format;
    std::vector<Voice> voices;
    std::vector<Converted> converted;
    float masterVolume = 1.0f;
    bool masterPaused = false;
    bool appPaused = false;
    int channelCount = kInitialChannels;
    Application* app = nullptr;
    ListenerId pauseListener = 0;
};

}  // namespace engine
