#include "game/frame/AudioM.h"

#include "engine/core/Application.h"
#include "game/frame/DataManager.h"

namespace skyroutes {

// A second holder goes with its whole node, so its music never plays beside the first one's.
void AudioM::Awake() {
    if (instance) {
        engine::DestroyImmediate(&GetNode());
        return;
    }
    instance = this;
}

void AudioM::Start() { PlayBG(); }

void AudioM::PlayBG() {
    if (!DataManager::instance || !DataManager::instance->sound || !BG) return;
    BG->Play();
}

}  // namespace skyroutes
