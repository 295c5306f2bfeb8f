// Remote-configuration values read as the type the caller asks for.
#include "publisher/services/ConfigValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace publisher {
namespace {

// Reads the same text as a bool, a double, an integer and a string, so one row fixes how all four
// readings treat it. Number text has to parse as a whole: "3 " and "12abc" give 0, not their
// leading digits. Text that does not fit a type reads as false or zero.
TEST(ConfigValue, TextReadsAsBoolDoubleAndIntegerStrictly) {
    struct Case {
        const char* text;
        bool boolean;
        double number;
        // The fraction is cut toward zero, so -2.9 gives -2, and numbers too large for 64 bits
        // stop at the maximum.
        std::int64_t whole;
    };
    const Case cases[] = {
        {"true", true, 0, 0},
        {"TRUE", true, 0, 0},
        {"1", true, 1, 1},
        {"yes", true, 0, 0},
        {"on", true, 0, 0},
        {"false", false, 0, 0},
        {"0", false, 0, 0},
        {"", false, 0, 0},
        {"2.5", false, 2.5, 2},
        {"-2.9", false, -2.9, -2},
        {"60", false, 60, 60},
        {"3 ", false, 0, 0},
        {"12abc", false, 0, 0},
        {"1e300", false, 1e300, std::numeric_limits<std::int64_t>::max()},
        {"99999999999999999999", false, 1e20, std::numeric_limits<std::int64_t>::max()},
        {"nan", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue value{c.text, ValueSource::Remote};
        EXPECT_EQ(value.BooleanValue(), c.boolean);
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number);
        EXPECT_EQ(value.LongValue(), c.whole);
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

}  // namespace
}  // namespace publisher
