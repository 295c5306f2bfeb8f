// The sound manager's table played by name and kept across scene loads, and the music holder.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "game/frame/StoreKeys.h"
#include "SoundTestScene.h"

using namespace skyroutes;

namespace {

// These tests build a scene holding the player's data, the sound manager and the music holder,
// then check which audio sources play and how they are set. Source and Music reach them through
// the managers' static instances, so a scene must be built before either is used. Load does this
// with the standard table in one activation batch; a test that needs another table opens its own
// batch. The reload test goes through the scene registry instead, so that one scene really
// replaces another.
class SoundManagerTest : public test::SoundTest {
protected:
    void Load() {
        engine::ActivationBatch batch;
        AddSound(scene());
    }
};

TEST_F(SoundManagerTest, PlayPlaysOnlyTheFirstEntryOfExactlyThatName) {
    struct Case {
        const char* name;
        std::optional<std::size_t> playing;
    };
    const Case cases[] = {{"tap", 0}, {"coins", 2}, {"Tap", std::nullopt}, {"ta", std::nullopt}, {"", std::nullopt}};
    Load();
    for (const Case& c : cases) {
        // A source still playing from the case before would otherwise count for this one.
        for (std::size_t i = 0; i < 3; ++i) Source(i).Stop();
        SoundManager::instance->Play(c.name);
        // An empty optional equals no index, so an unknown name must leave all three silent. For
        // "tap" only entry 0 may play, though entry 1 has the same name.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Source(i).IsPlaying(), c.playing == i) << "\"" << c.name << "\", entry " << i;
    }
}

TEST_F(SoundManagerTest, EachEntryGetsItsOwnSourceSetFromIt) {
    // AddSound takes its table by value, so this copy stays intact to compare the sources with.
    std::vector<Sound> table = Table();
    table[2].pitch = 1.5f;
    table[2].loop = true;
    {
        engine::ActivationBatch batch;
        AddSound(scene(), table);
    }
    const std::vector<Sound>& sounds = SoundManager::instance->sounds;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        ASSERT_TRUE(sounds[i].source) << i;
        EXPECT_EQ(&sounds[i].source->GetNode(), &SoundManager::instance->GetNode());
        EXPECT_EQ(sounds[i].source->Clip(), table[i].clip);
        EXPECT_FLOAT_EQ(sounds[i].source->Volume(), table[i].volume);
        EXPECT_FALSE(sounds[i].source->IsPlaying());
    }
    EXPECT_NE(sounds[0].source.Get(), sounds[1].source.Get());
    EXPECT_FLOAT_EQ(Source(2).Pitch(), 1.5f);
    EXPECT_TRUE(Source(2).Loop());
}

TEST_F(SoundManagerTest, WithSoundOffEveryEffectIsSilentAndTheMusicDoesNotStart) {
    keys::sound.Write(0);
    Load();
    // The same single frame starts the music when sound is on, as the next test shows, so silence
    // after it is meaningful.
    app.Step(0.01f);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Source(i).Volume(), 0.0f) << i;
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, WithSoundOnTheMusicStartsWithTheScene) {
    Load();
    app.Step(0.01f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Source(1).Volume(), 0.9f);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItselfAndTheKeptOneSurvivesAReload) {
    app.Scenes().Register("Game", [](engine::Scene& s) { AddSound(s); });
    app.Scenes().LoadScene("Game");
    app.Advance(0.05, 0.01f);
    SoundManager* kept = SoundManager::instance.Get();
    // A handle, not an address: the allocator may give the next holder the first one's memory.
    const engine::Ref<AudioM> firstMusic = AudioM::instance;
    ASSERT_TRUE(firstMusic);
    app.Scenes().LoadScene("Game");
    app.Advance(0.05, 0.01f);
    ASSERT_EQ(SoundManager::instance.Get(), kept);
    // The second manager removes only its component: its node is still found in the new scene,
    // with neither manager nor source on it.
    EXPECT_EQ(scene().Find("SoundManager")->GetComponent<SoundManager>(), nullptr);
    EXPECT_EQ(scene().Find("SoundManager")->GetComponent<engine::AudioSource>(), nullptr);
    // The kept manager's sources live on with it, and a rebuilt scene plays through it.
    kept->Play("coins");
    EXPECT_TRUE(Source(2).IsPlaying());
    // The music holder is made anew with the scene and starts its music again.
    EXPECT_FALSE(firstMusic);
    ASSERT_TRUE(AudioM::instance);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, ASecondMusicHolderTakesItsWholeNodeWithIt) {
    Load();
    AudioM* first = AudioM::instance.Get();
    {
        engine::ActivationBatch batch;
        AddMusic(scene(), "SecondAudioM");
    }
    app.Step(0.01f);
    EXPECT_EQ(AudioM::instance.Get(), first);
    // Unlike the second sound manager, which leaves its node behind, the second music holder is
    // gone node and all after one frame, and its music with it.
    EXPECT_EQ(scene().Find("SecondAudioM"), nullptr);
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
