// Tests of the scalar helpers: clamping, interpolation, wrapping and angle arithmetic.
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Compares the scalar helpers with values worked out by hand. Each row holds the call as text, the
// result it gave and the result expected; the rows are evaluated while the list is built, and
// ExpectAll then compares them and prints the call's text on a mismatch. Exact rules, such as the
// sign of zero, are tested outside that list with plain equality.
struct Case {
    const char* call;
    float actual;
    float expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.call;
    }
}

TEST(MathScalar, InterpolationClampsWhereItShould) {
    // InverseLerp also takes a falling range: (12 - 20) / (10 - 20) = 0.8. A range of no width
    // gives 0 and not 0 / 0. MoveTowards stops at the target when the step is larger than the gap.
    ExpectAll({
        {"Clamp(5, 0, 3)", Clamp(5.0f, 0.0f, 3.0f), 3.0f},
        {"Clamp(-5, 0, 3)", Clamp(-5.0f, 0.0f, 3.0f), 0.0f},
        {"Clamp01(0.25)", Clamp01(0.25f), 0.25f},
        {"Clamp01(-2)", Clamp01(-2.0f), 0.0f},
        {"Lerp(0, 10, 0.3)", Lerp(0.0f, 10.0f, 0.3f), 3.0f},
        {"Lerp(0, 10, 1.5)", Lerp(0.0f, 10.0f, 1.5f), 10.0f},
        {"Lerp(0, 10, -1)", Lerp(0.0f, 10.0f, -1.0f), 0.0f},
        {"LerpUnclamped(0, 10, 1.5)", LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
        {"InverseLerp(10, 20, 15)", InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp(20, 10, 12)", InverseLerp(20.0f, 10.0f, 12.0f), 0.8f},
        {"InverseLerp(10, 20, 25)", InverseLerp(10.0f, 20.0f, 25.0f), 1.0f},
        {"InverseLerp(5, 5, 5)", InverseLerp(5.0f, 5.0f, 5.0f), 0.0f},
        {"MoveTowards(0, 10, 3)", MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards(0, -10, 3)", MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards(0, 10, 30)", MoveTowards(0.0f, 10.0f, 30.0f), 10.0f},
    });
    // Whole numbers go through Clamp as well, so these are compared exactly.
    EXPECT_EQ(Clamp(7, 0, 5), 5);
    EXPECT_EQ(Clamp(-7, 0, 5), 0);
}

TEST(MathScalar, RepeatAndPingPongWrapNegativesToo) {
    // Repeat stays at or above 0 for negative input: -725 + 3 * 360 = 355. PingPong with length 1
    // has a period of 2, so 1.5 comes back as 2 - 1.5 = 0.5 and 2.25 starts again at 0.25. A
    // length of 0 gives 0.
    ExpectAll({
        {"Repeat(5.5, 2)", Repeat(5.5f, 2.0f), 1.5f},
        {"Repeat(-0.5, 2)", Repeat(-0.5f, 2.0f), 1.5f},
        {"Repeat(4, 2)", Repeat(4.0f, 2.0f), 0.0f},
        {"Repeat(-725, 360)", Repeat(-725.0f, 360.0f), 355.0f},
        {"Repeat(3, 0)", Repeat(3.0f, 0.0f), 0.0f},
        {"PingPong(0.5, 1)", PingPong(0.5f, 1.0f), 0.5f},
        {"PingPong(1.5, 1)", PingPong(1.5f, 1.0f), 0.5f},
        {"PingPong(2.25, 1)", PingPong(2.25f, 1.0f), 0.25f},
        {"PingPong(-0.25, 1)", PingPong(-0.25f, 1.0f), 0.25f},
    });
}

TEST(MathScalar, AnglesGoTheShortWayRound) {
    // A half turn is reported as +180, even towards -180. LerpAngle does not wrap its result: 350
    // + 0.5 * 20 = 360. MoveTowardsAngle returns the target as given once it is within the step,
    // so 10 and not 370.
    ExpectAll({
        {"DeltaAngle(10, 350)", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(350, 10)", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(0, 190)", DeltaAngle(0.0f, 190.0f), -170.0f},
        {"DeltaAngle(0, -180)", DeltaAngle(0.0f, -180.0f), 180.0f},
        {"DeltaAngle(720, 45)", DeltaAngle(720.0f, 45.0f), 45.0f},
        {"LerpAngle(350, 10, 0.5)", LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(10, 350, 0.5)", LerpAngle(10.0f, 350.0f, 0.5f), 0.0f},
        {"LerpAngle(0, 90, 2)", LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle(350, 10, 5)", MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(10, 350, 5)", MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f},
        {"MoveTowardsAngle(350, 10, 30)", MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
    });
}

TEST(MathScalar, SignCountsZeroAsPositive) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so a test against 0 gives +1; reading the sign bit
    // would give -1.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
}

TEST(MathScalar, ApproximatelyScalesItsToleranceWithTheValues) {
    // The same rule must accept a gap of 0.5 at a million, 5e-7 of the value, and refuse 2, which
    // is 2e-6 of it. Next to zero hardly any slack is left, so even 1e-40 differs from 0.
    const struct {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {0.0f, 0.0f, true},
        {0.0f, 1e-40f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace engine
