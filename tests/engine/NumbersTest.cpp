// Tests of the number helpers: conversions at the int32 edges, saturating arithmetic, formats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Numbers.h"

namespace engine {
namespace {

// Feeds tables of inputs and expected results to the number helpers, above all at the ends of
// int32, where a plain cast or operator would overflow. Float conversions come first, then integer
// arithmetic, then text. The text tables repeat some of the same edge values, because a format has
// to show the number that the conversion gives. Each loop adds the input or the call to a failure,
// so that the row can be found.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Numbers, FloatToIntConversionsRoundTheirWayAndSaturate) {
    const struct {
        float value;
        // The four ways differ on halves and negatives: floor goes down, trunc towards zero, round
        // to the nearest with halves away from zero, and ceil up. So -2.5 gives -3, -2, -3 and -2.
        // NaN gives 0 in all four. INT32_MAX has no float of its own: floats just below 2^31 are
        // 128 apart, so the last one inside is 2147483520. The 0.49999997 row catches rounding
        // done as floor(x + 0.5), since that sum rounds up to 1 in float.
        int32_t floor, trunc, round, ceil;
    } cases[] = {
        {2147483648.0f, kMax, kMax, kMax, kMax},       // 2^31, the first float past INT32_MAX
        {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},  // last one inside
        {-2147483648.0f, kMin, kMin, kMin, kMin},      // INT32_MIN itself
        {-2147483904.0f, kMin, kMin, kMin, kMin},      // the first float below it
        {kInf, kMax, kMax, kMax, kMax},
        {-kInf, kMin, kMin, kMin, kMin},
        {std::nanf(""), 0, 0, 0, 0},
        {7812.5f, 7812, 7812, 7813, 7813},
        {-2.5f, -3, -2, -3, -2},
        {-0.5f, -1, 0, -1, 0},
        {0.49999997f, 0, 0, 0, 1},                     // the largest float below one half
        {1.5f, 1, 1, 2, 2},
        {-7.25f, -8, -7, -7, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(TruncToInt(c.value), c.trunc) << c.value;
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Numbers, IntegerArithmeticSaturatesInsteadOfWrapping) {
    const struct {
        const char* call;
        // Both values are computed while the table is built, so the loop no longer knows the
        // operands; the call text beside them names the row. A result out of range stops at the
        // end it passed: 0 - min and min * -1 are both 2^31, one more than max. 46341 is the
        // smallest number whose square, 2,147,488,281, no longer fits.
        int32_t actual, expected;
    } cases[] = {
        {"Add(max, 1)", SaturatingAdd(kMax, 1), kMax},
        {"Add(min, -1)", SaturatingAdd(kMin, -1), kMin},
        {"Add(max, min)", SaturatingAdd(kMax, kMin), -1},
        {"Add(5, -7)", SaturatingAdd(5, -7), -2},
        {"Sub(min, 1)", SaturatingSub(kMin, 1), kMin},
        {"Sub(0, min)", SaturatingSub(0, kMin), kMax},
        {"Sub(max, -1)", SaturatingSub(kMax, -1), kMax},
        {"Sub(10, 3)", SaturatingSub(10, 3), 7},
        {"Mul(max, 2)", SaturatingMul(kMax, 2), kMax},
        {"Mul(min, -1)", SaturatingMul(kMin, -1), kMax},
        {"Mul(min, 2)", SaturatingMul(kMin, 2), kMin},
        {"Mul(65536, 65536)", SaturatingMul(65536, 65536), kMax},
        {"Mul(46341, -46341)", SaturatingMul(46341, -46341), kMin},
        {"Mul(-3, 4)", SaturatingMul(-3, 4), -12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.call;
    }
}

TEST(Numbers, FormatsShowPlainDecimalDigits) {
    const struct {
        const char* call;
        // A value that rounds to zero shows no minus sign, as -0.4 does. Two-digit padding counts
        // digits and not the sign, so -5 becomes -05 while -12 stays as it is, and wider numbers
        // are never cut. The int64 minimum has no positive counterpart in int64, so a format that
        // merely negates its input would overflow there.
        std::string actual, expected;
    } cases[] = {
        {"FormatInt(0)", FormatInt(0), "0"},
        {"FormatInt(1234567)", FormatInt(1234567), "1234567"},
        {"FormatInt(min)", FormatInt(kMin), "-2147483648"},
        {"FormatRounded(7812.5)", FormatRounded(7812.5f), "7813"},
        {"FormatRounded(-2.5)", FormatRounded(-2.5f), "-3"},
        {"FormatRounded(-0.4)", FormatRounded(-0.4f), "0"},
        {"FormatRounded(nan)", FormatRounded(std::nanf("")), "0"},
        {"FormatRounded(1e10)", FormatRounded(1e10f), "2147483647"},
        {"FormatTwoDigits(0)", FormatTwoDigits(0), "00"},
        {"FormatTwoDigits(7)", FormatTwoDigits(7), "07"},
        {"FormatTwoDigits(123)", FormatTwoDigits(123), "123"},
        {"FormatTwoDigits(-5)", FormatTwoDigits(-5), "-05"},
        {"FormatTwoDigits(-12)", FormatTwoDigits(-12), "-12"},
        {"FormatTwoDigits(min)", FormatTwoDigits(kMin), "-2147483648"},
        {"FormatGrouped(999)", FormatGrouped(999), "999"},
        {"FormatGrouped(1000)", FormatGrouped(1000), "1,000"},
        {"FormatGrouped(1234567)", FormatGrouped(1234567), "1,234,567"},
        {"FormatGrouped(-123456)", FormatGrouped(-123456), "-123,456"},
        {"FormatGrouped(int64 min)", FormatGrouped(INT64_MIN), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.call;
    }
}

TEST(Numbers, FormatHmsPadsEachFieldAndClampsNegativesToZero) {
    const struct {
        int32_t seconds;
        // Hours neither wrap at 24 nor stop at two digits. The largest input splits into 596523 *
        // 3600 = 2147482800 seconds and 847 left over, which is 14 minutes and 7 seconds.
        const char* expected;
    } cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {60, "00:01:00"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},
        {kMax, "596523:14:07"},
        {-1, "00:00:00"},
        {kMin, "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatHms(c.seconds), c.expected) << c.seconds;
    }
}

TEST(Numbers, FormatGroupedPutsACommaBetweenEachThreeDigits) {
    const struct {
        int32_t value;
        // Groups are counted from the right, so 100000 gets one comma and none in front of its
        // first digit. The sign belongs to no group: -1000 is -1,000.
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12400, "12,400"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1000, "-1,000"},
        {kMax, "2,147,483,647"},
        {kMin, "-2,147,483,648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGrouped(c.value), c.expected) << c.value;
    }
}

TEST(Numbers, FormatSpanShowsTheTwoLargestUnitsOfATimeSpan) {
    const struct {
        int32_t seconds;
        // What is left below the second unit is dropped and not rounded, so 3599 is 59 min and not
        // 1 h. Below an hour there is just one unit. From an hour on, the smaller unit is padded
        // to two digits: 93784 is 86400 + 7200 + 184, shown as 1 d 02 h. The day count is grouped
        // with commas, and a negative span counts as 0.
        const char* expected;
    } cases[] = {
        {0, "0 s"},
        {59, "59 s"},
        {60, "1 min"},
        {3599, "59 min"},
        {3600, "1 h 00 min"},
        {3900, "1 h 05 min"},
        {86399, "23 h 59 min"},
        {93784, "1 d 02 h"},  // 1 day, 2 hours, 3 minutes and 4 seconds
        {kMax, "24,855 d 03 h"},
        {-5, "0 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSpan(c.seconds), c.expected) << c.seconds;
    }
}

}  // namespace
}  // namespace engine
