/*
 * Turns each table entry into a playing voice: the first manager to wake builds a source per
 * entry, and playing or silencing then goes through those sources. Sources exist only after
 * waking, so earlier requests do nothing.
 */
#include "game/frame/SoundManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/platform/AudioSource.h"
#include "game/frame/DataManager.h"

namespace skyroutes {

void SoundManager::Awake() {
    // A second manager leaves here before making sources, so the surviving one keeps its table and
    // audio.
    if (instance) {
        engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::KeepAcrossLoads(GetNode());
    MakeSources();
    // Without a data manager the sound counts as on.
    const bool soundOn = !DataManager::instance || DataManager::instance->sound;
    AllSound(!soundOn);
}

// Made empty first and set afterwards, so no entry plays while the manager is being created.
void SoundManager::MakeSources() {
    for (Sound& sound : sounds) {
        engine::AudioSource& source = GetNode().AddComponent<engine::AudioSource>();
        source.SetClip(sound.clip);
        source.SetVolume(sound.volume);
        source.SetPitch(sound.pitch);
        source.SetLoop(sound.loop);
        source.playOnAwake = sound.playOnStart;
        sound.source = source;
    }
}

void SoundManager::Play(const std::string& name) {
    const auto entry = std::find_if(sounds.begin(), sounds.end(), [&name](const Sound& s) { return s.name == name; });
    if (entry == sounds.end() || !entry->source) return;
    entry->source->Play();
}

// Muting changes volume alone and stops no source.
void SoundManager::AllSound(bool mute) {
    for (const Sound& sound : sounds)
        if (sound.source) sound.source->SetVolume(mute ? 0.0f : sound.volume);
}

}  // namespace skyroutes
