// Sequences: where appended, joined and inserted tweens, intervals and callbacks fall on the
// timeline, how loops replay them, and how a sequence ends.
#include <vector>

#include "engine/core/Log.h"
#include "TweenTestScene.h"

namespace engine::test {
namespace {

using TweenSequence = TweenScene;

// Slack for positions and scales reached by adding up frames of 0.05 s, a step binary floating
// point cannot hold exactly. The loop test steps by 1/8 s instead, so its values come out exact
// and are compared without slack.
constexpr float kTolerance = 1e-4f;

// Append places a tween at the end of the timeline, Join starts one together with the tween
// appended before it, and Insert puts one at a given time without pushing the end back. The
// inserted lift runs from 0.25 to 0.75, so at 0.5 its y is (0.5 - 0.25) / 0.5 = 0.5.
TEST_F(TweenSequence, AppendJoinInsertIntervalAndCallbackFallWhereExpected) {
    Node& grown = MakeNode("grown");
    Node& lifted = MakeNode("lifted");
    std::vector<float> callbackTimes;
    int completed = 0;
    Sequence sequence = Sequence::Create()
                            .Append(Tween::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))   // 0 to 1
                            .Join(Tween::Scale(grown, 2.0f, 0.5f).SetEase(Ease::Linear))            // 0 to 0.5
                            .AppendInterval(0.5f)                                                    // 1 to 1.5
                            .AppendCallback([&] { callbackTimes.push_back(Time::time); })             // 1.5
                            .Append(Tween::LocalMove(node, {3, 0, 0}, 1.0f).SetEase(Ease::Linear))   // 1.5 to 2.5
                            .Insert(0.25f, Tween::LocalMove(lifted, {0, 1, 0}, 0.5f).SetEase(Ease::Linear))
                            .OnComplete([&] { ++completed; });
    // 1 + 0.5 + 1: the joined and inserted tweens end before the appended ones do and add nothing.
    EXPECT_EQ(sequence.Duration(), 2.5f);
    const struct {
        double time;
        float x, scale, y;
        std::size_t callbacks;
        int completed;
    } checkpoints[] = {
        {0.5, 0.5f, 2.0f, 0.5f, 0, 0},
        {1.25, 1.0f, 2.0f, 1.0f, 0, 0},
        {1.75, 1.5f, 2.0f, 1.0f, 1, 0},  // the last move starts from where the first one ended
        {2.6, 3.0f, 2.0f, 1.0f, 1, 1},
        {3.0, 3.0f, 2.0f, 1.0f, 1, 1},
    };
    double now = 0.0;
    for (const auto& c : checkpoints) {
        // Checkpoints are absolute times but Run takes a span, so each pass advances by the
        // difference.
        Run(c.time - now);
        now = c.time;
        EXPECT_NEAR(X(), c.x, kTolerance) << "at " << c.time;
        EXPECT_NEAR(grown.LocalScale().x, c.scale, kTolerance) << "at " << c.time;
        EXPECT_NEAR(lifted.LocalPosition().y, c.y, kTolerance) << "at " << c.time;
        EXPECT_EQ(callbackTimes.size(), c.callbacks) << "at " << c.time;
        EXPECT_EQ(completed, c.completed) << "at " << c.time;
    }
    ASSERT_EQ(callbackTimes.size(), 1u);
    // The callback runs within the frame that reaches 1.5, so the clock it reads may be up to a
    // frame away.
    EXPECT_NEAR(callbackTimes[0], 1.5f, kFrame);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, LoopsReplayFromTheStartOrPlayBackwardsWithoutCallbacks) {
    // Frames of 1/8 s against a 1/16 s delay, so loop and tween boundaries fall inside frames.
    constexpr float kEighth = 0.125f;
    const struct {
        LoopType type;
        double time;
        float x;
        int callbacks;
        bool active;
    } cases[] = {
        {LoopType::Restart, 2.375, 0.3125f, 1, true},  // rewound to the first move's start
        {LoopType::Restart, 4.125, 2.0f, 2, false},
        {LoopType::Yoyo, 2.375, 1.6875f, 1, true},
        {LoopType::Yoyo, 3.125, 0.9375f, 1, true},  // this frame went back past the second move's start
        {LoopType::Yoyo, 4.125, 0.0f, 1, false},
    };
    for (const auto& c : cases) {
        Node& n = MakeNode("looped");
        int callbacks = 0;
        Sequence sequence = Sequence::Create()
                                .Append(Tween::LocalMove(n, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
                                .Append(Tween::LocalMove(n, {2, 0, 0}, 1.0f).SetEase(Ease::Linear))
                                .AppendCallback([&] { ++callbacks; })
                                .SetDelay(0.0625f)
                                .SetLoops(2, c.type);
        Run(c.time, kEighth);
        EXPECT_EQ(n.LocalPosition().x, c.x) << "type " << static_cast<int>(c.type) << " at " << c.time;
        EXPECT_EQ(callbacks, c.callbacks) << "type " << static_cast<int>(c.type) << " at " << c.time;
        EXPECT_EQ(sequence.IsActive(), c.active) << "type " << static_cast<int>(c.type) << " at " << c.time;
        // Some cases stop midway. Their callback refers to this pass's counter, so the sequence
        // must end before the counter goes out of scope.
        sequence.Kill();
    }
}

// A plain kill freezes everything where it stands, x 0.25 after 0.25 s, and reports no completion.
// Killing with complete jumps to the final state and runs OnComplete once, but not the callback it
// jumps over.
TEST_F(TweenSequence, KillingWithCompleteSettlesItWhereItsLastLoopEndsAndSkipsInnerCallbacks) {
    const struct {
        bool complete;
        int loops;
        LoopType type;
        float x, scale;
    } cases[] = {
        {false, 1, LoopType::Restart, 0.25f, 1.0f},
        {true, 1, LoopType::Restart, 1.0f, 2.0f},
        {true, 2, LoopType::Yoyo, 0.0f, 1.0f},  // the second loop ends back at the start
    };
    for (const auto& c : cases) {
        Node& moved = MakeNode("moved");
        Node& grown = MakeNode("grown");
        int inner = 0;
        int completed = 0;
        Sequence sequence = Sequence::Create()
                                .Append(Tween::LocalMove(moved, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
                                .AppendCallback([&] { ++inner; })
                                .Append(Tween::Scale(grown, 2.0f, 1.0f))
                                .SetLoops(c.loops, c.type)
                                .OnComplete([&] { ++completed; });
        Run(0.25);
        sequence.Kill(c.complete);
        // Long enough for a sequence that was still alive to reach the inner callback at 1 s, so
        // the checks below also prove that nothing runs on.
        Run(2.5);
        EXPECT_NEAR(moved.LocalPosition().x, c.x, kTolerance) << "complete " << c.complete << ", loops " << c.loops;
        EXPECT_EQ(grown.LocalScale().x, c.scale) << "complete " << c.complete << ", loops " << c.loops;
        EXPECT_EQ(inner, 0) << "complete " << c.complete << ", loops " << c.loops;
        EXPECT_EQ(completed, c.complete ? 1 : 0) << "complete " << c.complete << ", loops " << c.loops;
        EXPECT_FALSE(sequence.IsActive());
    }
}

// The node is destroyed at 0.5, before the scale tween that needs it begins at 1. The sequence
// plays on until then, so the callback between the two tweens still runs, and it ends there
// without completing.
TEST_F(TweenSequence, ASequenceDiesSilentlyWhenANodeItAnimatesIsDestroyed) {
    Node& later = MakeNode("later");
    int calls = 0;
    Sequence sequence = Sequence::Create()
                            .Append(Tween::LocalMove(node, {1, 0, 0}, 1.0f))
                            .AppendCallback([&] { ++calls; })
                            .Append(Tween::Scale(later, 2.0f, 1.0f))
                            .OnComplete([&] { ++calls; });
    Run(0.5);
    Destroy(&later);
    Run(3.0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(calls, 1) << "only the callback reached before the scale tween; no completion";
    // The sequence's own tweens must be gone from the manager too, not just the sequence.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

// Callbacks take up no time, so both stand at 0 and the sequence is over in the frame that starts
// it. At equal times the order of adding decides.
TEST_F(TweenSequence, ASequenceOfCallbacksAloneRunsThemInOrderOnItsFirstFrame) {
    std::vector<int> order;
    Sequence sequence = Sequence::Create().AppendCallback([&] { order.push_back(1); }).AppendCallback([&] {
        order.push_back(2);
    });
    app.Step(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(sequence.IsActive());
}

// The inner tween's place is 1 to 2. At 1.5 it is halfway, although Kill and Pause were called on
// it.
TEST_F(TweenSequence, ItsTweensAreDrivenByItAloneAndItIsFixedOnceItPlays) {
    // The refused calls below are deliberate, so their messages are kept off the console; the log
    // still records them for the check at the end.
    Log::SetEchoToStderr(false);
    Tween inner = Tween::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Sequence sequence = Sequence::Create().AppendInterval(1.0f).Append(inner);
    inner.Kill();  // refused: it goes with its sequence
    inner.Pause();
    // These frames set the sequence playing, which is what closes it to the Append below.
    Run(0.5);
    EXPECT_EQ(X(), 0.0f) << "waits for its place in the sequence";
    Node& late = MakeNode("late");
    Tween refused = Tween::LocalMove(late, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    sequence.Append(refused);
    Log::SetEchoToStderr(true);
    Run(1.0);
    EXPECT_NEAR(X(), 0.5f, kTolerance);
    EXPECT_TRUE(inner.IsPlaying());
    // Had the late tween been accepted, this would be 2.5.
    EXPECT_EQ(sequence.Duration(), 2.0f);
    EXPECT_EQ(late.LocalPosition().x, 1.0f) << "left to run on its own";
    EXPECT_TRUE(Log::Contains("fixed once it has begun playing"));
}

}  // namespace
}  // namespace engine::test
