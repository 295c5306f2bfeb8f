// Sound: one entry of the sound manager's table: the name an effect is played by, its clip, how
// it plays, and the audio source the manager makes for it when it is created.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"

namespace skyroutes {

struct Sound {
    std::string name;
    engine::AudioClipPtr clip;
    float volume = 1.0f;  // 0 to 1
    float pitch = 1.0f;
    bool loop = false;
    bool playOnStart = false;
    engine::Ref<engine::AudioSource> source;
};

}  // namespace skyroutes
