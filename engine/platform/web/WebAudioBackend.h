// WebAudioBackend: the page's sound through Web Audio. Each clip becomes one AudioBuffer the first
// time it plays; each voice is a buffer source through its own gain into a master gain. The
// voices' positions are kept here on the frames' unscaled time, so a paused, seeked or
// re-pitched voice starts again where it is. Browsers hold the audio back until the player first
// touches the page, so the context is only made on the first tap or key, and clips become buffers
// only then: neither costs the start-up (together a quarter of a second of a first frame), and
// the voices that play by then sound from where they have got to.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/platform/AudioBackend.h"

namespace engine {

class WebAudioBackend : public AudioBackend {
public:
    // Null, logged, where the browser has no Web Audio.
    static std::unique_ptr<WebAudioBackend> Open();
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings, double startSeconds) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, double seconds) override;
    bool IsActive(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    void SetMasterPaused(bool paused) override;
    void Advance(float seconds) override;

private:
    struct Voice {
        AudioClipPtr clip;
        VoiceSettings settings;
        double position = 0.0;  // seconds into the clip
        bool paused = false;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;  // a new clip at a freed one's address gets its own
        int id = 0;
    };

    WebAudioBackend() = default;
    int BufferFor(const AudioClipPtr& clip);
    // Plays the voice from its position (after a start, resume, seek or pitch change).
    void Sound(VoiceId id, const Voice& voice);

    // Once the page has its audio context: every voice sounds from where it is.
    void GoLive();

    std::unordered_map<VoiceId, Voice> voices;
    std::unordered_map<const AudioClip*, Buffer> buffers;
    VoiceId nextVoice = 1;
    int nextBuffer = 1;
    float masterVolume = 1.0f;
    bool masterPaused = false;
    bool live = false;  // the context exists: voices are sounded, not only kept
};

}  // namespace engine
