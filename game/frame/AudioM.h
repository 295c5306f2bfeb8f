// AudioM: the holder of the background music, made anew with each load of its scene. The music
// starts with the scene only while the sound setting is on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/AudioSource.h"

namespace skyroutes {

class AudioM : public engine::Component {
public:
    static inline engine::Ref<AudioM> instance;

    engine::Ref<engine::AudioSource> BG;

    void Awake() override;
    void Start() override;

    // Starts the music when the sound setting is on and there is music to play.
    void PlayBG();
};

}  // namespace skyroutes
