// Reduced motion: each kind of motion plays at its own pace once its delay is over, a sequence's
// tweens at the sequence's, and nothing changes while the player has not asked for less motion.
#include "engine/tween/MotionSettings.h"
#include "TweenTestScene.h"

namespace engine::test {
namespace {

using TweenMotion = TweenScene;

TEST_F(TweenMotion, EachKindPlaysAtItsPaceUnderReducedMotionAndAllAtFullPaceOtherwise) {
    struct Case {
        Motion motion;
        float reducedX;  // of a linear second's way to x 1, after a quarter second
    };
    const Case cases[] = {
        {Motion::Essential, 0.25f}, {Motion::Decorative, 1.0f}, {Motion::Ambient, 0.0f}, {Motion::Guiding, 0.5f}};
    for (const bool reduced : {false, true}) {
        MotionSettings::Current().SetReduced(reduced);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "reduced " << reduced << ", motion " << static_cast<int>(c.motion));
            node.SetLocalPosition(Vec3(0.0f));
            Tween::LocalMove(node, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetMotion(c.motion);
            Run(0.25);
            EXPECT_NEAR(X(), reduced ? c.reducedX : 0.25f, 1e-4f);
            Tween::KillTarget(node);
        }
    }
}

// The delay lines a motion up with something else, so it keeps its own time.
TEST_F(TweenMotion, ADecorativeTweensDelayKeepsItsTimeAndOnlyThePlayingIsFaster) {
    MotionSettings::Current().SetReduced(true);
    Tween::LocalMove(node, {1.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).SetMotion(Motion::Decorative);
    Run(0.5);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    Run(0.1);  // at four times the pace
    EXPECT_NEAR(X(), 0.4f, 1e-4f);
}

TEST_F(TweenMotion, ASequenceOfGuidingMotionPlaysItsTweensAtTwiceThePaceWhateverTheirOwnKind) {
    MotionSettings::Current().SetReduced(true);
    bool done = false;
    Sequence::Create()
        .Append(Tween::LocalMove(node, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).SetMotion(Motion::Ambient))
        .Append(Tween::LocalMove(node, {2.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
        .SetMotion(Motion::Guiding)
        .OnComplete([&done] { done = true; });
    Run(0.25);
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    EXPECT_FALSE(done);
    Run(0.25);
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine::test
