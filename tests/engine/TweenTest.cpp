// Tweens on their own: what each one writes, rotation modes, delay, loops, callbacks and controls.
#include <functional>
#include <vector>

#include "TweenTestScene.h"

namespace engine::test {
namespace {

using TweenTargets = TweenScene;
using TweenTiming = TweenScene;

// Slack for values built up from many frame steps, whose rounding errors add up.
constexpr float kTolerance = 1e-4f;

// Compares each component separately; the label names the table case that failed.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Every case gets its own parent and child, and all the tweens run side by side for one second.
// The child starts at its parent's x of 10, so the world move to 20 is at 15 halfway, while the
// local move starts from 0 and is at 1.
TEST_F(TweenTargets, EachTargetMovesFromItsValueAtTheStartToTheEndValue) {
    struct Case {
        const char* name;
        std::function<Tween(Node&, FadeProbe&)> start;
        // Packs whatever the case animates into a Vec3, with unused components left at 0, so that
        // one comparison serves floats, 2D positions and vectors alike.
        std::function<Vec3(Node&, FadeProbe&)> read;
        Vec3 half, end;
    };
    // The plain tweens read and write these two through references, so they must live until those
    // tweens have finished.
    float plain = 2.0f;
    Vec3 plainVector{0.0f, 1.0f, 2.0f};
    const Case cases[] = {
        {"world position (the parent stands at x 10)", [](Node& n, FadeProbe&) { return Tween::Move(n, {20, 4, 0}, 1); },
         [](Node& n, FadeProbe&) { return n.Position(); }, {15, 2, 0}, {20, 4, 0}},
        {"local position", [](Node& n, FadeProbe&) { return Tween::LocalMove(n, {2, 0, -4}, 1); },
         [](Node& n, FadeProbe&) { return n.LocalPosition(); }, {1, 0, -2}, {2, 0, -4}},
        {"uniform scale", [](Node& n, FadeProbe&) { return Tween::Scale(n, 3.0f, 1); },
         [](Node& n, FadeProbe&) { return n.LocalScale(); }, {2, 2, 2}, {3, 3, 3}},
        {"vector scale", [](Node& n, FadeProbe&) { return Tween::Scale(n, Vec3{1, 3, 5}, 1); },
         [](Node& n, FadeProbe&) { return n.LocalScale(); }, {1, 2, 3}, {1, 3, 5}},
        {"anchored position", [](Node& n, FadeProbe&) { return Tween::AnchorPos(n, {100, -50}, 1); },
         [](Node& n, FadeProbe&) { return Vec3(n.EnsureRect().anchoredPosition, 0); }, {50, -25, 0}, {100, -50, 0}},
        {"alpha", [](Node&, FadeProbe& p) { return Tween::Fade(p, 0.0f, 1); },
         [](Node&, FadeProbe& p) { return Vec3(p.alpha, 0, 0); }, {0.5f, 0, 0}, {0, 0, 0}},
        {"plain float", [&](Node&, FadeProbe&) { return Tween::To([&] { return plain; }, [&](float v) { plain = v; }, 4.0f, 1); },
         [&](Node&, FadeProbe&) { return Vec3(plain, 0, 0); }, {3, 0, 0}, {4, 0, 0}},
        {"plain vector",
         [&](Node&, FadeProbe&) {
             return Tween::To([&] { return plainVector; }, [&](Vec3 v) { plainVector = v; }, Vec3{2, 1, 0}, 1);
         },
         [&](Node&, FadeProbe&) { return plainVector; }, {1, 1, 1}, {2, 1, 0}},
    };
    struct Running {
        const Case* c;
        Node* node;
        FadeProbe* probe;
    };
    std::vector<Running> running;
    for (const Case& c : cases) {
        Node& parent = MakeNode(c.name);
        parent.SetLocalPosition({10, 0, 0});
        Node& child = parent.CreateChild("child");
        auto& probe = child.AddComponent<FadeProbe>();
        c.start(child, probe).SetEase(Ease::Linear);
        running.push_back({&c, &child, &probe});
    }
    Run(0.5);
    for (const auto& r : running) ExpectNear(r.c->read(*r.node, *r.probe), r.c->half, r.c->name);
    // Goes one frame past the end at 1 s, so that rounding in the summed frame times cannot leave
    // a tween just short of it.
    Run(0.55);
    for (const auto& r : running) ExpectNear(r.c->read(*r.node, *r.probe), r.c->end, r.c->name);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

// Fast takes the smaller angle, so 350 to 10 is a turn of +20. FastBeyond360 goes through the
// plain difference, here -340: an eighth of it is -42.5, giving 307.5, and half is -170, giving
// 180.
TEST_F(TweenTargets, RotationsTurnTheShortWayOrEveryDegreeOfTheWay) {
    const struct {
        const char* name;
        RotateMode mode;
        float fromY, toY;
        // Angles a full turn apart are the same orientation, so 360 and 720 look like 0. The
        // checks at an eighth and a quarter are the ones that tell two full turns from standing
        // still.
        float expectedY[4];  // at each of `times`
    } cases[] = {
        {"350 to 10, short way", RotateMode::Fast, 350, 10, {352.5f, 355, 0, 10}},
        {"0 to 720, beyond 360", RotateMode::FastBeyond360, 0, 720, {90, 180, 360, 720}},
        {"350 to 10, beyond 360", RotateMode::FastBeyond360, 350, 10, {307.5f, 265, 180, 10}},
    };
    const double times[] = {0.25, 0.5, 1.0, 2.0};  // of 2 s: an eighth, a quarter, half, the end
    std::vector<Node*> nodes;
    for (const auto& c : cases) {
        Node& n = MakeNode(c.name);
        n.SetLocalEulerAngles({0, c.fromY, 0});
        Tween::LocalRotate(n, Vec3{0, c.toY, 0}, 2.0f, c.mode).SetEase(Ease::Linear);
        nodes.push_back(&n);
    }
    double now = 0.0;
    for (int step = 0; step < 4; ++step) {
        Run(times[step] - now);
        now = times[step];
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Measures the angle between orientations rather than reading Euler angles back, since
            // 352.5 and -7.5 describe the same pose.
            const float off = Angle(nodes[i]->LocalRotation(), Euler(0, cases[i].expectedY[step], 0));
            EXPECT_LT(off, 0.01f) << cases[i].name << " at " << times[step] << " s";
        }
    }
}

// The child starts at the parent's 90, so halfway to a world 180 it faces 135. At the end its
// local turn must be 180 - 90 = 90.
TEST_F(TweenTargets, WorldRotationReachesTheWorldOrientationUnderATurnedParent) {
    Node& parent = MakeNode("parent");
    parent.SetLocalEulerAngles({0, 90, 0});
    Node& child = parent.CreateChild("child");
    Tween::Rotate(child, Euler(0, 180, 0), 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 135, 0)), 0.01f);
    Run(0.55);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 180, 0)), 0.01f);
    EXPECT_LT(Angle(child.LocalRotation(), Euler(0, 90, 0)), 0.01f);
}

// OutQuad is 1 - (1 - t)^2, which is 0.75 at half time, so the scale is 2.5 where a linear tween
// would give 2.
TEST_F(TweenTiming, TheDefaultEaseIsOutQuad) {
    Tween::Scale(node, 3.0f, 1.0f);
    Run(0.5);
    EXPECT_NEAR(node.LocalScale().x, 1.0f + 2.0f * 0.75f, kTolerance);
}

// After 1 s the tween has played 0.5 s from 2 to 3 and stands at 2.5. Had it taken its start when
// it was made, it would run from 1 and stand at 2.
TEST_F(TweenTiming, TheStartValueIsReadWhenTheDelayEnds) {
    Tween::Scale(node, 3.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    node.SetLocalScale(Vec3(2.0f));  // changed after the tween was made, during its delay
    // Stops one frame before the delay ends at 0.5.
    Run(0.45);
    EXPECT_EQ(node.LocalScale(), Vec3(2.0f)) << "untouched during the delay";
    Run(0.55);
    EXPECT_NEAR(node.LocalScale().x, 2.5f, kTolerance);
}

// With no time to play, a single frame must both write the end value and finish the tween.
TEST_F(TweenTiming, AZeroDurationTweenCompletesOnItsFirstUpdate) {
    int completed = 0;
    Tween tween = Tween::LocalMove(node, {5, 0, 0}, 0.0f).OnComplete([&] { ++completed; });
    app.Step(kFrame);
    EXPECT_EQ(X(), 5.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

// SetFrom names the start value and writes it at once, even with a delay still to come. From swaps
// the ends: the given 0 becomes the start and the node's present 4 the goal.
TEST_F(TweenTiming, SetFromShowsTheStartAtOnceAndFromPlaysTowardsTheCurrentValue) {
    Tween::Scale(node, 1.0f, 1.0f).SetFrom(0.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(node.LocalScale(), Vec3(0.0f));
    Run(1.0);
    EXPECT_NEAR(node.LocalScale().x, 0.5f, kTolerance);

    Node& other = MakeNode("other");
    other.SetLocalPosition({4, 0, 0});
    Tween::LocalMove(other, {0, 0, 0}, 1.0f).From().SetEase(Ease::Linear);
    EXPECT_EQ(other.LocalPosition(), Vec3(0.0f));
    Run(0.5);
    EXPECT_NEAR(other.LocalPosition().x, 2.0f, kTolerance);
    Run(0.55);
    EXPECT_NEAR(other.LocalPosition().x, 4.0f, kTolerance);
}

TEST_F(TweenTiming, LoopsRestartOrYoyoAtKnownTimes) {
    const struct {
        LoopType type;
        int loops;
        double time;
        float x;
        bool active;
    } cases[] = {
        {LoopType::Restart, 3, 0.25, 0.25f, true}, {LoopType::Restart, 3, 1.25, 0.25f, true},
        {LoopType::Restart, 3, 2.5, 0.5f, true},   {LoopType::Restart, 3, 3.1, 1.0f, false},
        {LoopType::Yoyo, 3, 0.25, 0.25f, true},    {LoopType::Yoyo, 3, 1.25, 0.75f, true},
        {LoopType::Yoyo, 3, 2.5, 0.5f, true},      {LoopType::Yoyo, 3, 3.1, 1.0f, false},
        {LoopType::Yoyo, 2, 2.1, 0.0f, false},     {LoopType::Restart, -1, 10.25, 0.25f, true},
        {LoopType::Yoyo, -1, 11.25, 0.75f, true},
    };
    for (const auto& c : cases) {
        Node& n = MakeNode("looping");
        Tween tween = Tween::LocalMove(n, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Run(c.time);
        EXPECT_NEAR(n.LocalPosition().x, c.x, kTolerance) << c.loops << " loops, type " << static_cast<int>(c.type) << ", at " << c.time;
        EXPECT_EQ(tween.IsActive(), c.active) << c.loops << " loops at " << c.time;
        // The endless cases would otherwise keep running beside the ones that follow.
        tween.Kill();
    }
}

// The delay ends at 0.25, inside the third frame. The 0.05 s left of that frame is played at once,
// so the first update sees 0.05 / 0.5 = 0.1.
TEST_F(TweenTiming, UpdateRunsEveryFrameAfterTheDelayAndCompleteOnceAtTheEnd) {
    std::vector<float> updates;
    std::vector<float> completions;
    // Declared ahead of its assignment so that the completion callback can refer to it and ask for
    // its state.
    Tween tween;
    tween = Tween::LocalMove(node, {1, 0, 0}, 0.5f)
                .SetDelay(0.25f)
                .SetEase(Ease::Linear)
                .OnUpdate([&] { updates.push_back(X()); })
                .OnComplete([&] {
                    completions.push_back(X());
                    EXPECT_FALSE(tween.IsActive()) << "already finished when its callback runs";
                });
    // Two frames that both end within the delay, so no update may have run.
    Run(0.2, 0.1f);
    EXPECT_TRUE(updates.empty());
    Run(1.0, 0.1f);
    // Frames end at 0.3, 0.4 ... 0.7, then at the end (0.75); each update sees the value just written.
    ASSERT_EQ(updates.size(), 6u);
    EXPECT_NEAR(updates.front(), 0.1f, kTolerance);
    EXPECT_EQ(updates.back(), 1.0f);
    // One entry shows that completion ran once, and its value that the end had already been
    // written.
    EXPECT_EQ(completions, std::vector<float>{1.0f});
}

// The paused half second is not made up for afterwards: 0.25 s before and 0.25 s after the pause
// give 0.5.
TEST_F(TweenTiming, APausedTweenHoldsStillUntilPlayed) {
    Tween tween = Tween::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Run(0.5);
    EXPECT_NEAR(X(), 0.25f, kTolerance);
    tween.Play();
    Run(0.25);
    EXPECT_NEAR(X(), 0.5f, kTolerance);
    EXPECT_TRUE(tween.IsPlaying());
}

// SetUpdate(true) puts a tween on unscaled time, which goes on while the scaled clock stands
// still.
TEST_F(TweenTiming, OnlyTweensAskingForUnscaledTimeRunWhileTheTimeScaleIsZero) {
    Node& unscaled = MakeNode("unscaled");
    Tween::LocalMove(node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMove(unscaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0.0f;
    Run(0.5);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_NEAR(unscaled.LocalPosition().x, 0.5f, kTolerance);
}

// At 3.5 s, less the 0.5 delay, 3 s have been played out of two loops of 2 s, so progress is 3 /
// 4. Duration stays that of one loop.
TEST_F(TweenTiming, ElapsedAndProgressLeaveOutTheDelayAndCountEveryLoop) {
    Tween tween = Tween::LocalMove(node, {1, 0, 0}, 2.0f).SetDelay(0.5f).SetLoops(2);
    Run(0.25);
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    Run(3.25);
    EXPECT_NEAR(tween.Elapsed(), 3.0f, kTolerance);
    EXPECT_NEAR(tween.Progress(), 0.75f, kTolerance);
    EXPECT_EQ(tween.Duration(), 2.0f);
}

}  // namespace
}  // namespace engine::test
