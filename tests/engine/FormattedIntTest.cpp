// FormattedInt: the text always matches the number asked for, and the format runs only on a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/FormattedInt.h"
#include "engine/math/Numbers.h"

using namespace engine;

namespace {

int formats = 0;
std::string CountedKm(int32_t value) {
    ++formats;
    return FormatInt(value) + " km";
}

TEST(FormattedInt, GivesTheTextOfEveryNumberAskedForAndFormatsOnlyOnAChange) {
    formats = 0;
    FormattedInt km(CountedKm);
    const struct {
        int32_t value;
        const char* text;
        int formatsSoFar;
    } steps[] = {{0, "0 km", 1}, {600, "600 km", 2}, {600, "600 km", 2}, {599, "599 km", 3}, {0, "0 km", 4}, {-3, "-3 km", 5}};
    for (const auto& step : steps) {
        EXPECT_EQ(km.Of(step.value), step.text);
        EXPECT_EQ(formats, step.formatsSoFar) << step.value;
    }
}

}  // namespace
