// AudioBackend: the voices a sound device plays. Audio sources start, pause, change and stop
// voices by id; the audio system advances the backend once a frame and sets the listener's
// volume and pause on it.
#pragma once

#include <cstdint>

#include "engine/platform/AudioClip.h"

namespace engine {

struct VoiceSettings {
    float volume = 1.0f;  // 0 to 1, before the listener's volume
    float pitch = 1.0f;   // playback speed: 2 plays an octave up in half the time
    bool loop = false;
};

class AudioBackend {
public:
    using VoiceId = std::uint64_t;
    static constexpr VoiceId kNoVoice = 0;

    virtual ~AudioBackend() = default;

    // Plays `clip` from `startSeconds` into it; a null clip gives kNoVoice.
    virtual VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings, double startSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, double seconds) = 0;
    // From Start until stopped or, without loop, played to its end; a paused voice is active.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not active.
    virtual double Position(VoiceId voice) const = 0;

    // The listener's overall volume and pause.
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetMasterPaused(bool paused) = 0;
    // Once a frame, with the frame's unscaled time.
    virtual void Advance(float seconds) = 0;
};

}  // namespace engine
