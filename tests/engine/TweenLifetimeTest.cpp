// How tweens end: killed with or without completing, by target, with their target, and what a
// handle kept past the end still does; tweens started from callbacks.
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "TweenTestScene.h"

namespace engine::test {
namespace {

using TweenLifetime = TweenScene;

TEST_F(TweenLifetime, KillStopsWhereItIsOrCompletesToTheEnd) {
    for (bool complete : {false, true}) {
        Node& n = MakeNode("killed");
        int completed = 0;
        Tween tween = Tween::LocalMove(n, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Run(0.25);
        tween.Kill(complete);
        Run(0.5);
        EXPECT_NEAR(n.LocalPosition().x, complete ? 1.0f : 0.25f, 1e-4f) << "complete " << complete;
        EXPECT_EQ(completed, complete ? 1 : 0) << "complete " << complete;
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenLifetime, CompletingAnEndlessYoyoStopsAtTheEndOfItsCurrentLoop) {
    Tween tween = Tween::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(1.5);  // half way back
    // The second loop runs from 1 back to 0 and stands at 0.5 here, so completing it writes 0, not
    // the 1 given as the move's goal.
    tween.Kill(true);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(TweenLifetime, KillTargetReachesTheTweensWrittenToOrTiedToThatObjectOnly) {
    Node& other = MakeNode("other");
    auto& owner = other.AddComponent<FadeProbe>();
    float value = 0.0f;
    int completed = 0;
    Tween::LocalMove(node, {1, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tween::Scale(node, 2.0f, 1.0f);
    Tween kept = Tween::LocalMove(other, {1, 0, 0}, 1.0f);
    // This tween writes through a lambda and names no object itself; SetTarget is what lets
    // KillTarget find it by the component.
    Tween tied = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(owner);
    Run(0.25);

    // The move and the scale are both finished at their end values, but only the move has a
    // callback, so completed becomes 1.
    EXPECT_EQ(Tween::KillTarget(node, true), 2);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(node.LocalScale(), Vec3(2.0f));
    EXPECT_EQ(completed, 1);
    // The owner component sits on the other node, yet killing by the component leaves that node's
    // own move running.
    EXPECT_EQ(Tween::KillTarget(owner), 1);
    EXPECT_FALSE(tied.IsActive());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tween::KillTarget(node), 0);
}

TEST_F(TweenLifetime, ATweenDiesSilentlyWithItsTarget) {
    Node& faded = MakeNode("faded");
    auto& probe = faded.AddComponent<FadeProbe>();
    Node& owner = MakeNode("owner");
    auto& ownerPart = owner.AddComponent<FadeProbe>();
    float value = 0.0f;
    int calls = 0;
    auto count = [&] { ++calls; };
    Tween moved = Tween::LocalMove(node, {1, 0, 0}, 1.0f).OnUpdate(count).OnComplete(count);
    Tween fade = Tween::Fade(probe, 0.0f, 1.0f).OnComplete(count);
    Tween tied = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(ownerPart).OnComplete(count);
    // Still inside its delay when the node goes, so this covers a tween that has not begun to
    // move.
    Tween waiting = Tween::Scale(node, 2.0f, 1.0f).SetDelay(5.0f).OnComplete(count);
    Run(0.25);

    Destroy(&node);  // at the end of the next frame
    Destroy(&probe);
    DestroyImmediate(&owner);
    // The owner is already gone, so the value must not change from here on, not even during the
    // next step.
    const float valueAtDeath = value;
    app.Step(kFrame);
    // The node lives until the end of the step above, so its move may still have called count
    // during it; only calls after that would be wrong.
    calls = 0;
    Run(2.0);
    EXPECT_EQ(calls, 0) << "no update or completion once the target is gone";
    EXPECT_EQ(value, valueAtDeath);
    for (const Tween& t : {moved, fade, tied, waiting}) EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenLifetime, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    Tween first = Tween::LocalMove(node, {1, 0, 0}, 0.1f);
    Run(0.2);
    ASSERT_FALSE(first.IsActive());
    Tween second = Tween::LocalMove(node, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // With the slot shared, something else in the id has to tell the two tweens apart; without
    // this check the test could pass without covering reuse.
    ASSERT_EQ(first.Id().slot, second.Id().slot) << "the dead tween's slot is reused";
    first.Kill(true);
    first.Pause();
    first.SetDelay(3.0f).SetLoops(4);
    Run(0.5);
    // The second tween goes from 1 to 2 and is half way. Had the old handle reached it, Kill(true)
    // would have put it at 2.
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(first.Elapsed(), 0.0f);
    Tween().Kill();  // an empty handle is harmless too
}

TEST_F(TweenLifetime, ATweenStartedInACompletionCallbackRunsFromTheNextFrame) {
    // The cursor pulse: grow, and on completion shrink back.
    Tween::Scale(node, 1.4f, 0.15f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::Scale(node, 1.0f, 0.15f).SetEase(Ease::Linear);
    });
    Run(0.15);
    EXPECT_NEAR(node.LocalScale().x, 1.4f, 1e-5f);
    // One frame of 0.05 is a third of the 0.15 seconds, so the scale drops by a third of 0.4, to
    // about 1.267. A tween that had also advanced in the frame that made it would be further down.
    app.Step(0.05f);
    EXPECT_NEAR(node.LocalScale().x, 1.4f - 0.4f / 3.0f, 1e-4f);
    Run(0.2);
    EXPECT_EQ(node.LocalScale(), Vec3(1.0f));
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenLifetime, OfTwoTweensOnOneValueTheLaterMadeWinsAsEarlierTweensDie) {
    // Both directions are tried so that a rule favouring the larger or the smaller value could not
    // pass.
    for (bool laterGoesUp : {false, true}) {
        Node& n = MakeNode("shared");
        Tween::Scale(MakeNode("brief"), 2.0f, 0.05f);  // dies first, so the records behind it move
        const Vec3 start{0.0f};
        Tween first = Tween::LocalMove(n, {laterGoesUp ? -1.0f : 1.0f, 0, 0}, 1.0f).SetEase(Ease::Linear).SetFrom(start);
        Tween later = Tween::LocalMove(n, {laterGoesUp ? 1.0f : -1.0f, 0, 0}, 1.0f).SetEase(Ease::Linear).SetFrom(start);
        Run(0.5);
        EXPECT_NEAR(n.LocalPosition().x, laterGoesUp ? 0.5f : -0.5f, 1e-4f) << "later goes up " << laterGoesUp;
        EXPECT_NEAR(first.Elapsed(), 0.5f, 1e-4f);
        // The first tween kept advancing while it was overwritten, so once the later one is gone
        // its own value shows: after 0.6 seconds it writes 0.6 of the way, not a restart from 0.
        later.Kill();
        Run(0.1);
        EXPECT_NEAR(n.LocalPosition().x, laterGoesUp ? -0.6f : 0.6f, 1e-4f) << "later goes up " << laterGoesUp;
        first.Kill();
    }
}

TEST_F(TweenLifetime, ACompletionCallbackMayKillALaterTweenAndMakeANewOneDuringTheFrame) {
    Node& killed = MakeNode("killed");
    Node& made = MakeNode("made");
    Node& after = MakeNode("after");
    // Declared before the callback that captures it by reference, and filled in only afterwards,
    // so that the victim is made later and comes after the killer in the walk.
    Tween victim;
    Tween::LocalMove(node, {1, 0, 0}, 0.1f).OnComplete([&] {
        victim.Kill();
        Tween::Scale(made, 2.0f, 0.1f).SetEase(Ease::Linear);
    });
    victim = Tween::LocalMove(killed, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMove(after, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.1);  // the first completes on the second frame, before the walk reaches the victim
    // The first frame moved the victim to 0.05; in the second it was killed before its turn, so it
    // stays there.
    EXPECT_NEAR(killed.LocalPosition().x, 0.05f, 1e-5f);
    EXPECT_EQ(made.LocalScale(), Vec3(1.0f));
    app.Step(kFrame);
    EXPECT_NEAR(made.LocalScale().x, 1.5f, 1e-5f);
    // Three frames of 0.05: neither the kill nor the new tween made this one miss a turn or take
    // one twice.
    EXPECT_NEAR(after.LocalPosition().x, 0.15f, 1e-5f);
    EXPECT_NEAR(killed.LocalPosition().x, 0.05f, 1e-5f);
}

TEST_F(TweenLifetime, TheFirstTweenMayBeMadeInsideAnotherServicesFrameHook) {
    // Making the tween manager adds its hook while this one runs; enough hooks that one more
    // would move a plain list.
    for (int i = 0; i < 3; ++i) app.AddHook(FramePhase::Draw, [] {});
    int inputFrames = 0;
    app.AddHook(FramePhase::Input, [&] {
        if (inputFrames == 0) Tween::Scale(node, 2.0f, 0.1f);
        ++inputFrames;
    });
    Run(0.2);
    // Four frames, one call in each: adding a hook from inside this one neither skipped nor
    // repeated it.
    EXPECT_EQ(inputFrames, 4);
    EXPECT_EQ(node.LocalScale(), Vec3(2.0f));
}

TEST_F(TweenLifetime, AThrowingCallbackIsLoggedAndTheOtherTweensGoOn) {
    Log::SetEchoToStderr(false);
    // Emptied first, so that a message left by an earlier test cannot satisfy the Contains check
    // below.
    Log::ClearRecent();
    Node& other = MakeNode("other");
    Tween::LocalMove(node, {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("broken callback"); });
    // Made after the throwing tween and ending in the same frame, so its last update comes after
    // the throw.
    Tween::LocalMove(other, {1, 0, 0}, 0.1f);
    Run(0.2);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("broken callback"));
    EXPECT_EQ(other.LocalPosition().x, 1.0f);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::test
