// NullAudioBackend: plays nothing aloud. It follows each voice on the frame clock (pitch speeds it
// up, a non-looping voice ends when its clip has played out) and records every start, for
// headless runs, tests and the automation interface.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kMaxRecorded = 4096;

    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        double time;  // Time::preciseTime at the start
    };

    VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings, double startSeconds) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, double seconds) override;
    bool IsActive(VoiceId voice) const override { return Find(voice) != nullptr; }
    double Position(VoiceId voice) const override;
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    void SetMasterPaused(bool paused) override { masterPaused = paused; }
    void Advance(float seconds) override;

    // Every start since the last clear, oldest first (the latest kMaxRecorded).
    const std::vector<Played>& Recorded() const { return recorded; }
    void ClearRecorded() { recorded.clear(); }
    std::size_t ActiveVoiceCount() const { return voices.size(); }
    float MasterVolume() const { return masterVolume; }

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        VoiceSettings settings;
        double position;
        bool paused;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Record(const AudioClip& clip, const VoiceSettings& settings);

    std::vector<Voice> voices;
    std::vector<Played> recorded;
    VoiceId lastId = kNoVoice;
    float masterVolume = 1.0f;
    bool masterPaused = false;
};

}  // namespace engine
