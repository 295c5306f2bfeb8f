// AudioSystem: the application's audio service. It owns the backend (a NullAudioBackend unless
// the platform sets a device one), advances it at the start of every frame by the frame's
// unscaled time, and keeps the listener's volume and pause (see AudioListener).
#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"
#include "engine/platform/AudioBackend.h"

namespace engine {

class AudioSystem : public Service {
public:
    AudioSystem();
    static AudioSystem& Current();

    AudioBackend& Backend() { return *backend; }
    // Null restores a NullAudioBackend. Voices of the old backend end with it.
    void SetBackend(std::unique_ptr<AudioBackend> replacement);

    float Volume() const { return volume; }
    void SetVolume(float value);  // clamped to 0..1
    bool Paused() const { return paused; }
    void SetPaused(bool value);

private:
    std::unique_ptr<AudioBackend> backend;
    float volume = 1.0f;
    bool paused = false;
    FrameHook frameHook;
};

}  // namespace engine
