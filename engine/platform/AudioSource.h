// AudioSource: plays a clip from its node. Volume, pitch, loop and mute apply at once to what is
// playing; PlayOneShot layers extra sounds that do not touch the clip or its time. Disabling the
// source stops it; with playOnAwake it plays its clip each time it is enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    bool playOnAwake = true;

    const AudioClipPtr& Clip() const { return clip; }
    // Stops the clip playing before.
    void SetClip(AudioClipPtr value);
    float Volume() const { return volume; }
    void SetVolume(float value);  // clamped to 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);  // clamped to 0..3
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Plays the clip from the start, or from where Pause left it.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    // The clip playing and not paused, or a one-shot still sounding.
    bool IsPlaying() const;
    // Seconds into the clip; set before Play, it is where Play starts.
    float GetTime() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioBackend::VoiceId voice;
        float volumeScale;
    };

    bool CanPlay(const AudioClip* what) const;  // logs why not
    VoiceSettings Settings(float volumeScale, bool looping) const;
    void ApplySettings();
    void ForgetEndedOneShots();

    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;

    AudioBackend::VoiceId voice = AudioBackend::kNoVoice;  // the clip's
    bool paused = false;
    float startTime = 0.0f;
    std::vector<OneShot> oneShots;
};

}  // namespace engine
