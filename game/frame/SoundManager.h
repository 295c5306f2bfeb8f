// SoundManager: the one table of named sound effects, kept across scene loads. Each entry gets its
// own audio source on the manager's node; the sound setting silences them all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/Sound.h"

namespace skyroutes {

class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    std::vector<Sound> sounds;

    void Awake() override;

    // Plays the first entry named exactly `name`; an unknown name plays nothing.
    void Play(const std::string& name);
    // Volume 0 for every entry's source, or back to the entry's own volume.
    void AllSound(bool mute);

private:
    void MakeSources();
};

}  // namespace skyroutes
