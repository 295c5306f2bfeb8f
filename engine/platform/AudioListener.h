// AudioListener: the overall volume and pause of every sound, as game code reaches them.
#pragma once

#include "engine/platform/AudioSystem.h"

namespace engine {

class AudioListener {
public:
    static float Volume() { return AudioSystem::Current().Volume(); }
    static void SetVolume(float volume) { AudioSystem::Current().SetVolume(volume); }
    static bool Paused() { return AudioSystem::Current().Paused(); }
    // Paused sounds keep their place and go on when the pause is lifted.
    static void SetPaused(bool paused) { AudioSystem::Current().SetPaused(paused); }
};

}  // namespace engine
