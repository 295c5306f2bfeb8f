// Easing curves against Penner's closed forms, worked out by hand at points on every branch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// OutQuart at 0.25, for example, is 1 - 0.75^4 = 0.68359375. OutBounce changes branch at 1/2.75,
// 2/2.75 and 2.5/2.75, about 0.364, 0.727 and 0.909, so its four points fall one on each branch.
TEST(Ease, EveryCurveMatchesItsClosedForm) {
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.25f, 0.0625f},    {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuart, 0.25f, 0.68359375f}, {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutBack, 0.25f, 0.8174097f}, {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots
        {Ease::InBack, 0.25f, -0.0641366f}, {Ease::InBack, 0.5f, -0.0876975f},  // pulls back first
        {Ease::OutBounce, 0.25f, 0.47265625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},    {Ease::OutBounce, 0.95f, 0.98453125f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The curves are listed by hand, so a new one is covered only once it is added here.
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::OutQuart, Ease::OutBack, Ease::InBack,
                      Ease::OutBounce}) {
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
    }
}

// Unclamped, InBack at 3 would come out near 57.6 instead of 1. NaN needs its own expectation
// because it compares false with both bounds, so an ordinary clamp can let it through.
TEST(Ease, FractionsOutsideTheCurveAreClamped) {
    EXPECT_EQ(Evaluate(Ease::OutBack, -2.0f), Evaluate(Ease::OutBack, 0.0f));
    EXPECT_EQ(Evaluate(Ease::InBack, 3.0f), Evaluate(Ease::InBack, 1.0f));
    EXPECT_EQ(Evaluate(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace engine
