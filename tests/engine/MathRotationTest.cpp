// Tests of the rotation helpers: Euler conventions, look and from-to rotations, interpolation.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Checks the rotation helpers with tables of inputs and expected results. Rotations are compared
// by the angle between them, so a quaternion and its negative count as equal; Angle itself is
// therefore tested first. Directions are compared by distance. The expected values fix the
// conventions: +Z is forward, positive yaw turns it towards +X, positive pitch turns it down, and
// Euler angles apply roll, then pitch, then yaw.
constexpr float kDegreesTolerance = 1e-3f;
constexpr float kVectorTolerance = 1e-5f;

// The angle between two rotations, checked first on its own so other tests can lean on it.
TEST(MathRotation, AngleBetweenRotationsIsExactAndIgnoresSign) {
    // The result is the shorter way round: a yaw of 270 degrees is 90 from identity. A negated
    // quaternion is the same rotation, so its 40 degrees must not become 320.
    const struct {
        Quat a, b;
        float degrees;
    } cases[] = {
        {kIdentity, AngleAxis(90.0f, kUp), 90.0f},
        {AngleAxis(30.0f, kRight), AngleAxis(-60.0f, kRight), 90.0f},
        {kIdentity, AngleAxis(0.01f, kUp), 0.01f},  // acos of a dot product rounds this to 0
        {kIdentity, -AngleAxis(40.0f, kForward), 40.0f},
        {kIdentity, AngleAxis(270.0f, kUp), 90.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-4f) << glm::to_string(c.b);
    }
}

TEST(MathRotation, EulerRotatesAxesLeftHandedInZThenXThenYOrder) {
    // Single-axis rows fix each direction of turn: a pitch of 30 takes forward to (0, -sin 30, cos
    // 30). The rows with two angles give a different vector if the order changes.
    const struct {
        Vec3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, kForward, kRight},
        {{0, -90, 0}, kForward, kLeft},
        {{90, 0, 0}, kForward, kDown},
        {{0, 0, 90}, kRight, kUp},
        {{30, 0, 0}, kForward, {0.0f, -0.5f, 0.8660254f}},
        {{90, 0, 90}, kRight, kForward},   // roll before pitch; the other order leaves +X at +Y
        {{0, 90, 90}, kUp, kForward},      // roll before yaw; the other order leaves +Y at -X
        {{90, 90, 0}, kForward, kDown},    // pitch before yaw; the other order leaves +Z at +X
    };
    for (const auto& c : cases) {
        const Vec3 rotated = Euler(c.euler) * c.input;
        EXPECT_LT(glm::distance(rotated, c.expected), kVectorTolerance)
            << glm::to_string(c.euler) << " gave " << glm::to_string(rotated);
    }
}

TEST(MathRotation, EulerAnglesRoundTripIntoZeroTo360) {
    // The third row wraps each angle on its own: 370 - 360 = 10, -45 + 360 = 315, 725 - 720 = 5.
    // At a pitch of 90, yaw and roll turn about the same line, so 30 and 20 fold into a yaw of 10;
    // at -90 they add, so 0 and 40 give 40.
    const struct {
        Vec3 input, expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{370, -45, 725}, {10, 315, 5}},
        {{-30, -90, -180}, {330, 270, 180}},
        {{45, 400, -10}, {45, 40, 350}},
        {{-720, 359.5f, 0.25f}, {0, 359.5f, 0.25f}},
        {{89.9f, 10, 20}, {89.9f, 10, 20}},
        {{120, 0, 0}, {60, 180, 180}},       // pitch past vertical flips yaw and roll
        {{90, 30, 0}, {90, 30, 0}},          // gimbal lock: roll folds into yaw
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 0, 40}, {270, 40, 0}},
    };
    for (const auto& c : cases) {
        const Vec3 angles = EulerAngles(Euler(c.input));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
            // DeltaAngle compares round the circle, so 359.9999 counts as close to 0.
            EXPECT_LT(std::abs(DeltaAngle(angles[i], c.expected[i])), kDegreesTolerance)
                << glm::to_string(c.input) << " gave " << glm::to_string(angles);
        }
        // Whichever of the equal triples was chosen, it must build the same rotation again.
        EXPECT_LT(Angle(Euler(angles), Euler(c.input)), kDegreesTolerance)
            << glm::to_string(c.input) << " gave " << glm::to_string(angles);
    }
}

TEST(MathRotation, EulerAnglesStayInRangeForTinyNegativeAngles) {
    // Adding 360 to -1e-6 rounds to exactly 360 in a float, whose steps there are about 3e-5, so
    // wrapping by addition alone would break the upper bound.
    const Vec3 angles = EulerAngles(Euler(-1e-6f, -1e-6f, -1e-6f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f);
        EXPECT_LT(angles[i], 360.0f);
    }
}

TEST(MathRotation, LookRotationFacesEachAxisWithUpKeptUp) {
    // Looking straight up or down leaves no sideways direction to derive from up; the expected
    // answer is a pure pitch. Forward need not have length 1, and a zero forward gives identity.
    // An up leaning towards +X is a roll of -45.
    const struct {
        Vec3 forward, up;
        Quat expected;
    } cases[] = {
        {kForward, kUp, kIdentity},
        {kRight * 3.0f, kUp, Euler(0, 90, 0)},
        {kBack, kUp, Euler(0, 180, 0)},
        {kLeft, kUp, Euler(0, 270, 0)},
        {kUp, kUp, Euler(-90, 0, 0)},
        {kDown, kUp, Euler(90, 0, 0)},
        {kForward, {1, 1, 0}, Euler(0, 0, -45)},
        {kZero, kUp, kIdentity},
    };
    for (const auto& c : cases) {
        const Quat rotation = LookRotation(c.forward, c.up);
        EXPECT_LT(Angle(rotation, c.expected), kDegreesTolerance) << glm::to_string(c.forward);
        EXPECT_NEAR(glm::length(rotation), 1.0f, kVectorTolerance);
    }
}

TEST(MathRotation, FromToRotationTurnsOneDirectionOntoTheOther) {
    // Forward to back has no single axis, since any half turn across it will do. So the test
    // checks where the vector lands and not which rotation was picked.
    const struct {
        Vec3 from, to;
    } cases[] = {
        {kForward, kRight},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {kForward, kBack},
        {kRight * 2.0f, kLeft},
        {kUp, kUp * 5.0f},
    };
    for (const auto& c : cases) {
        const Vec3 turned = FromToRotation(c.from, c.to) * Normalize(c.from);
        EXPECT_LT(glm::distance(turned, Normalize(c.to)), kVectorTolerance)
            << glm::to_string(c.from) << " -> " << glm::to_string(c.to);
    }
    EXPECT_EQ(FromToRotation(kZero, kUp), kIdentity);
}

TEST(MathRotation, SlerpTakesTheShortWayAndClampsT) {
    const Quat quarter = Euler(0, 90, 0);
    // The negated quarter turn is the same rotation with a negative dot product against identity;
    // blending it without a sign change would go the long way. A t of 2 or -1 is held to 1 or 0.
    const struct {
        Quat b;
        float t;
        Quat expected;
    } cases[] = {
        {quarter, 0.5f, Euler(0, 45, 0)},
        {-quarter, 0.5f, Euler(0, 45, 0)},
        {quarter, 2.0f, quarter},
        {quarter, -1.0f, kIdentity},
    };
    for (const auto& c : cases) {
        EXPECT_LT(Angle(Slerp(kIdentity, c.b, c.t), c.expected), kDegreesTolerance) << c.t;
        // Lerp and Slerp share the expected values because they agree at both ends and halfway; at
        // other t they would differ.
        EXPECT_LT(Angle(Lerp(kIdentity, c.b, c.t), c.expected), kDegreesTolerance) << c.t;
        EXPECT_NEAR(glm::length(Lerp(kIdentity, c.b, c.t)), 1.0f, kVectorTolerance);
    }
    // Twice a quarter turn: without the clamp, t = 2 carries on to 180.
    EXPECT_LT(Angle(SlerpUnclamped(kIdentity, quarter, 2.0f), Euler(0, 180, 0)), kDegreesTolerance);
}

TEST(MathRotation, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quat from = Euler(0, 10, 0);
    const Quat to = Euler(0, 100, 0);
    EXPECT_LT(Angle(RotateTowards(from, to, 30.0f), Euler(0, 40, 0)), kDegreesTolerance);
    // The gap is 90 degrees, less than the step, so the target itself comes back, exactly equal.
    // The next line asks the same of a gap of zero.
    EXPECT_EQ(RotateTowards(from, to, 200.0f), to);
    EXPECT_EQ(RotateTowards(to, to, 1.0f), to);
}

TEST(MathRotation, InverseUndoesARotation) {
    const Quat q = Euler(20, -70, 135);
    const Vec3 v{0.3f, -2.0f, 5.0f};
    EXPECT_LT(glm::distance(Inverse(q) * (q * v), v), kVectorTolerance);
}

TEST(MathRotation, TrsScalesThenRotatesThenTranslates) {
    // Only X is scaled, so the order shows: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then
    // (10, 20, 28). Rotating before scaling would end at z = 29.
    const Mat4 m = TRS({10, 20, 30}, Euler(0, 90, 0), {2, 1, 1});
    const Vec3 point = Vec3(m * Vec4(1, 0, 0, 1));
    // +X scaled to length 2, then turned by +90 degrees of yaw onto -Z.
    EXPECT_LT(glm::distance(point, Vec3(10, 20, 28)), kVectorTolerance) << glm::to_string(point);
}

}  // namespace
}  // namespace engine
