// AudioSource on the null backend: clips and one-shots end by their duration on the frame clock
// (scaled by pitch), loops go on, stop, pause, enable and disable, the listener's pause, and the
// record of what was played.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioListener.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/NullAudioBackend.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so a clip ends on a known frame

class AudioSourceTest : public ::testing::Test {
protected:
    // Frames until the source falls silent, at most `limit`.
    int FramesUntilSilent(int limit = 100) {
        int frames = 0;
        // The limit keeps a source that never ends, such as a looping one, from hanging the test.
        while (source.IsPlaying() && frames < limit) {
            app.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    // Must stay the first member: the initialisers below run in declaration order and take the
    // backend, the scene and the node from it.
    Application app;
    // Casting to a reference throws if another backend is in use, so no test can run by mistake
    // against one that keeps no record.
    NullAudioBackend& backend = dynamic_cast<NullAudioBackend&>(AudioSystem::Current().Backend());
    Node& node = app.Scenes().ActiveScene().CreateNode("Speaker");
    AudioSource& source = node.AddComponent<AudioSource>();
    // Half a second is four frames of kFrame; the frame counts in the tests rest on this.
    AudioClipPtr beep = AudioClip::Tone("beep", 440.0f, 0.5f);
};

}  // namespace

TEST_F(AudioSourceTest, AOneShotEndsOnceItsDurationHasPlayed) {
    source.PlayOneShot(beep);
    EXPECT_TRUE(source.IsPlaying());
    // Three of the four frames: the beep is still sounding, and the single step below takes it to
    // its end.
    app.Advance(0.375, kFrame);
    EXPECT_TRUE(source.IsPlaying());
    app.Step(kFrame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend.ActiveVoiceCount(), 0u);
    EXPECT_EQ(source.Clip(), nullptr);  // a one-shot leaves the source's own clip alone
}

TEST_F(AudioSourceTest, PitchScalesHowLongTheClipPlays) {
    source.SetClip(beep);
    const struct {
        // The clip lasts 0.5 s divided by the pitch, rounded up to whole frames. Pitch 2 takes
        // 0.25 s, or two frames; pitch 3 takes about 0.167 s, which is 1.33 frames and so also
        // two.
        float pitch;
        int frames;
    } cases[] = {{1.0f, 4}, {2.0f, 2}, {0.5f, 8}, {9.0f, 2}};  // 9 is held to 3
    for (const auto& c : cases) {
        source.SetPitch(c.pitch);
        // The previous case has run to silence, so each Play starts the clip from its beginning.
        source.Play();
        EXPECT_EQ(FramesUntilSilent(), c.frames) << "pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndItsTimeWrapsAround) {
    source.SetClip(beep);
    source.SetLoop(true);
    source.Play();
    app.Advance(1.25, kFrame);
    EXPECT_TRUE(source.IsPlaying());
    // 1.25 s is two full passes of 0.5 s and 0.25 s of the third.
    EXPECT_FLOAT_EQ(source.GetTime(), 0.25f);

    // Dropping the loop lets the current pass finish.
    source.SetLoop(false);
    // 0.25 s of the current pass is left, which is two frames.
    EXPECT_EQ(FramesUntilSilent(), 2);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    source.SetClip(beep);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(beep);
    source.PlayOneShot(AudioClip::Tone("long", 220.0f, 5.0f));
    app.Step(kFrame);
    // The source's own clip and the two one-shots each hold a voice.
    EXPECT_EQ(backend.ActiveVoiceCount(), 3u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend.ActiveVoiceCount(), 0u);
    EXPECT_FLOAT_EQ(source.GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayGoesOnFromIt) {
    source.SetClip(beep);
    source.Play();
    app.Advance(0.25, kFrame);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Twice the clip's length: if time ran on during the pause, the clip would be over.
    app.Advance(1.0, kFrame);
    EXPECT_FLOAT_EQ(source.GetTime(), 0.25f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Half of the beep was played before the pause, so two of its four frames remain.
    EXPECT_EQ(FramesUntilSilent(), 2);
}

TEST_F(AudioSourceTest, SetTimeBeforePlayIsWherePlayStarts) {
    source.SetClip(beep);
    source.SetTime(0.375f);
    source.Play();
    EXPECT_FLOAT_EQ(source.GetTime(), 0.375f);
    // From 0.375 s only 0.125 s is left, one frame.
    EXPECT_EQ(FramesUntilSilent(), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnableAndDisablingStops) {
    Node& music = app.Scenes().ActiveScene().CreateNode("Music");
    AudioSource* bg = nullptr;
    {
        // The batch holds back waking until it closes, so the clip and loop are set before the
        // source is enabled and starts to play. Without it the source would be enabled while it
        // had no clip.
        ActivationBatch batch;
        bg = &music.AddComponent<AudioSource>();
        bg->SetClip(beep);
        bg->SetLoop(true);
    }
    EXPECT_TRUE(bg->IsPlaying());
    music.SetActive(false);
    EXPECT_FALSE(bg->IsPlaying());
    EXPECT_EQ(backend.ActiveVoiceCount(), 0u);
    music.SetActive(true);
    EXPECT_TRUE(bg->IsPlaying());
    // One record for each time the source was enabled; nothing here calls Play.
    EXPECT_EQ(backend.Recorded().size(), 2u);
}

TEST_F(AudioSourceTest, TheListenersPauseFreezesEverySound) {
    source.PlayOneShot(beep);
    AudioListener::SetPaused(true);
    app.Advance(2.0, kFrame);
    // Unlike the source's own Pause, the listener's pause leaves IsPlaying true.
    EXPECT_TRUE(source.IsPlaying());
    AudioListener::SetPaused(false);
    // None of the 2 s spent paused counted, so all four frames are still to come.
    EXPECT_EQ(FramesUntilSilent(), 4);
}

TEST_F(AudioSourceTest, EachStartIsRecordedWithItsVolumePitchAndLoop) {
    AudioListener::SetVolume(0.5f);
    source.SetClip(beep);
    source.SetVolume(0.8f);
    source.SetPitch(1.5f);
    source.SetLoop(true);
    source.Play();
    // The volume given here is multiplied by the source's 0.8, hence the 0.4 expected below.
    source.PlayOneShot(AudioClip::Tone("coin", 880.0f, 0.1f), 0.5f);
    source.SetMute(true);
    source.PlayOneShot(beep);
    ASSERT_EQ(backend.Recorded().size(), 3u);
    const auto& played = backend.Recorded();
    EXPECT_EQ(played[0].clip, "beep");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(played[1].clip, "coin");
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    // The source is set to loop, but that applies to its own clip and not to one-shots.
    EXPECT_FALSE(played[1].loop);
    EXPECT_FLOAT_EQ(played[2].volume, 0.0f);  // muted
    // The listener's volume goes to the backend as a whole and is not multiplied into the recorded
    // volumes.
    EXPECT_FLOAT_EQ(backend.MasterVolume(), 0.5f);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileDisabledIsLoggedAndSilent) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    // There is no clip yet, so this call logs the first message; the second Play has a clip but a
    // disabled source, and logs the other.
    source.Play();
    source.SetClip(beep);
    source.SetEnabled(false);
    source.Play();
    Log::SetEchoToStderr(true);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend.Recorded().empty());
    EXPECT_TRUE(Log::Contains("AudioSource: [Speaker] has no clip to play"));
    EXPECT_TRUE(Log::Contains("AudioSource: [Speaker] is disabled, cannot play"));
}
