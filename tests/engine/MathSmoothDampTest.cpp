// Tests of SmoothDamp: the spring reaches its target without passing it and keeps to its speed cap.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtx/string_cast.hpp>

#include "engine/math/Math.h"

namespace engine {
namespace {

struct Chase {
    float start, target, velocity, smoothTime, deltaTime;
    // Long enough for any spring of this smooth time to have settled.
    int FrameCount() const {
        return static_cast<int>(20.0f * std::max(smoothTime, 0.1f) / deltaTime);
    }
};

// Frame steps of every kind, and a start velocity towards the target that an undamped-enough
// spring would carry past it.
constexpr Chase kChases[] = {
    {0.0f, 10.0f, 0.0f, 0.3f, 1.0f / 60.0f},
    {5.0f, -3.0f, 0.0f, 1.0f, 1.0f / 30.0f},
    {0.0f, 10.0f, 200.0f, 0.3f, 1.0f / 60.0f},
    {0.0f, 1.0f, 0.0f, 0.05f, 1.0f / 3.0f},
    {-2.0f, 2.0f, 50.0f, 0.0f, 0.02f},
};

TEST(MathSmoothDamp, FloatConvergesWithoutOvershoot) {
    for (const Chase& run : kChases) {
        float value = run.start;
        float velocity = run.velocity;
        const float direction = Sign(run.target - run.start);
        for (int frame = 0; frame < run.FrameCount(); ++frame) {
            value = SmoothDamp(value, run.target, velocity, run.smoothTime, run.deltaTime);
            ASSERT_GE((run.target - value) * direction, 0.0f)
                << "passed the target at frame " << frame << " from " << run.start;
        }
        EXPECT_NEAR(value, run.target, 1e-3f) << "from " << run.start;
    }
}

TEST(MathSmoothDamp, VectorConvergesWithoutOvershoot) {
    for (const Chase& run : kChases) {
        const Vec3 axis = Normalize(Vec3(1, -2, 3));
        const Vec3 start = axis * run.start;
        const Vec3 target = axis * run.target;
        Vec3 value = start;
        Vec3 velocity = Normalize(target - start) * run.velocity;
        for (int frame = 0; frame < run.FrameCount(); ++frame) {
            value = SmoothDamp(value, target, velocity, run.smoothTime, run.deltaTime);
            ASSERT_GE(glm::dot(target - value, target - start), 0.0f)
                << "passed the target at frame " << frame << " from " << run.start;
        }
        EXPECT_LT(glm::distance(value, target), 1e-3f) << glm::to_string(value);
    }
}

TEST(MathSmoothDamp, SpeedStaysUnderMaxSpeed) {
    constexpr float kMaxSpeed = 2.0f;
    constexpr float kDeltaTime = 1.0f / 60.0f;
    // A diagonal target: capping each axis on its own would move sqrt(3) times too fast.
    const Vec3 target{100, 100, 100};
    Vec3 value = kZero;
    Vec3 velocity = kZero;
    float scalar = 0.0f;
    float scalarVelocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 next = SmoothDamp(value, target, velocity, 1.0f, kDeltaTime, kMaxSpeed);
        const float nextScalar =
            SmoothDamp(scalar, 100.0f, scalarVelocity, 1.0f, kDeltaTime, kMaxSpeed);
        ASSERT_LE(glm::distance(next, value) / kDeltaTime, kMaxSpeed * 1.0001f) << frame;
        ASSERT_LE((nextScalar - scalar) / kDeltaTime, kMaxSpeed * 1.0001f) << frame;
        value = next;
        scalar = nextScalar;
    }
    // Ten seconds at close to the cap: the spring is held back, not stalled.
    EXPECT_GT(glm::length(value), 0.9f * kMaxSpeed * 10.0f);
    EXPECT_GT(scalar, 0.9f * kMaxSpeed * 10.0f);
}

TEST(MathSmoothDamp, ZeroDeltaTimeLeavesValueAndVelocityAlone) {
    float velocity = 3.0f;
    EXPECT_EQ(SmoothDamp(1.0f, 1.0f, velocity, 0.5f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    Vec3 vectorVelocity{1, 2, 3};
    EXPECT_EQ(SmoothDamp(kOne, kZero, vectorVelocity, 0.5f, 0.0f), kOne);
    EXPECT_EQ(vectorVelocity, Vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine
