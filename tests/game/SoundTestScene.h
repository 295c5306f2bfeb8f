// A scene with the player's data, a sound manager over a small table of effects and the music
// holder, built as a scene load builds it; for the sound and settings tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"
#include "game/frame/AudioM.h"
#include "game/frame/DataManager.h"
#include "game/frame/SoundManager.h"
#include "GameTestScene.h"

namespace skyroutes::test {

class SoundTest : public GameTest {
protected:
    // Two entries share the name "tap", so the first one's volume tells them apart.
    static std::vector<Sound> Table() {
        return {Entry("tap", 0.4f), Entry("tap", 0.9f), Entry("coins", 0.7f)};
    }
    static Sound Entry(std::string name, float volume) {
        Sound sound;
        sound.clip = engine::AudioClip::Tone(name, 440.0f, 0.5f);
        sound.name = std::move(name);
        sound.volume = volume;
        return sound;
    }

    // Within the batch a scene load opens, so each creation step sees the whole scene.
    static void AddSound(engine::Scene& s, std::vector<Sound> sounds = Table()) {
        s.CreateNode("DataManager").AddComponent<DataManager>();
        s.CreateNode("SoundManager").AddComponent<SoundManager>().sounds = std::move(sounds);
        AddMusic(s, "AudioM");
    }
    static void AddMusic(engine::Scene& s, const std::string& name) {
        engine::Node& node = s.CreateNode(name);
        AudioM& holder = node.AddComponent<AudioM>();
        engine::AudioSource& music = node.CreateChild("BG").AddComponent<engine::AudioSource>();
        music.playOnAwake = false;
        music.SetClip(engine::AudioClip::Tone("music", 220.0f, 4.0f));
        music.SetLoop(true);
        holder.BG = music;
    }

    static engine::AudioSource& Source(std::size_t entry) { return *SoundManager::instance->sounds.at(entry).source; }
    static engine::AudioSource& Music() { return *AudioM::instance->BG; }
};

}  // namespace skyroutes::test
