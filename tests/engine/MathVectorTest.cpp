// Tests of the vector helpers: normalising, angles, stepping and direction slerp.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Compares each vector helper with results worked out by hand. The tests share nothing but
// constants, so they can run in any order. Where a helper should hand back zero, the target or a
// clamped end, the comparison is exact; where the result carries rounding, it is made by distance
// or difference within a tolerance.
constexpr float kTolerance = 1e-5f;

TEST(MathVector, NormalizeKeepsZeroAndNearZeroAtZero) {
    EXPECT_EQ(Normalize(kZero), kZero);
    // A length of 1e-6 must count as zero, so that rounding noise is not blown up into a direction
    // of length 1.
    EXPECT_EQ(Normalize(Vec3(1e-6f, 0.0f, 0.0f)), kZero);
    EXPECT_LT(glm::distance(Normalize(Vec3(3, 4, 0)), Vec3(0.6f, 0.8f, 0.0f)), kTolerance);
}

TEST(MathVector, AngleIsInDegreesAndExactForSmallAngles) {
    const struct {
        Vec3 from, to;
        float degrees;
    } cases[] = {
        {kForward, kRight, 90.0f},
        {kForward * 3.0f, kBack, 180.0f},
        {{1, 1, 0}, kRight * 0.1f, 45.0f},
        {kRight, {1, 1e-4f, 0}, 0.005729578f},  // acos of a dot product rounds this to 0
        {kZero, kUp, 0.0f},
    };
    for (const auto& c : cases) {
        // The tolerance grows with the angle: 90 degrees may be off by about 0.009, but the 0.0057
        // degree case by only about 1.6e-6, so a result rounded to 0 fails.
        EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-6f + c.degrees * 1e-4f)
            << glm::to_string(c.from) << " to " << glm::to_string(c.to);
    }
}

TEST(MathVector, SignedAngleIsPositiveForAYawToTheRight) {
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.0f, kTolerance);
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90.0f, kTolerance);
    // Turning the axis over flips the sign for the same two directions.
    EXPECT_NEAR(SignedAngle(kForward, kRight, kDown), -90.0f, kTolerance);
}

TEST(MathVector, MoveTowardsStepsAlongTheLineAndStopsOnTarget) {
    const Vec3 target{3, 4, 0};
    // The target lies 5 away, so a step of 2.5 covers half of the line.
    EXPECT_LT(glm::distance(MoveTowards(kZero, target, 2.5f), Vec3(1.5f, 2.0f, 0.0f)), kTolerance);
    // A step as long as the distance must give the target exactly, and starting on the target must
    // not divide by the distance of 0.
    EXPECT_EQ(MoveTowards(kZero, target, 5.0f), target);
    EXPECT_EQ(MoveTowards(target, target, 1.0f), target);
    EXPECT_NEAR(Distance(kZero, target), 5.0f, kTolerance);
}

TEST(MathVector, LerpClampsTButLerpUnclampedDoesNot) {
    EXPECT_EQ(Lerp(kZero, kRight, 2.0f), kRight);
    EXPECT_LT(glm::distance(LerpUnclamped(kZero, kRight, 2.0f), kRight * 2.0f), kTolerance);
}

TEST(MathVector, SlerpTurnsTheDirectionAndLerpsTheLength) {
    const float half = 0.70710678f;
    const struct {
        Vec3 a, b;
        float t;
        // Lengths 2 and 4 at half way give length 3 along the 45 degree direction. A plain lerp of
        // the same ends would give (2, 0, 1), which is both shorter and turned too far.
        Vec3 expected;
    } cases[] = {
        {kForward, kRight, 0.5f, {half, 0.0f, half}},
        {kForward * 2.0f, kRight * 4.0f, 0.5f, Vec3(half, 0.0f, half) * 3.0f},
        {kForward, kRight, 2.0f, kRight},
        {kForward, kForward * 3.0f, 0.5f, kForward * 2.0f},
    };
    for (const auto& c : cases) {
        const Vec3 result = Slerp(c.a, c.b, c.t);
        EXPECT_LT(glm::distance(result, c.expected), kTolerance) << glm::to_string(result);
    }
}

TEST(MathVector, SlerpBetweenOppositeDirectionsPassesAtRightAngles) {
    // Opposite directions share no single plane to turn in, so the checks ask only for length 1
    // and a right angle to the start, and leave the side open.
    const Vec3 middle = Slerp(kForward, kBack, 0.5f);
    EXPECT_NEAR(glm::length(middle), 1.0f, kTolerance) << glm::to_string(middle);
    EXPECT_NEAR(glm::dot(middle, kForward), 0.0f, kTolerance) << glm::to_string(middle);
}

}  // namespace
}  // namespace engine
