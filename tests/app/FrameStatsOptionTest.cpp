// The --frame-stats option: a flag for windowed runs, off unless given; headless frames are never
// shown, so it is refused there, and it takes no value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"

using skyroutes::AppOptions;

namespace {

TEST(FrameStatsOption, AFlagOfWindowedRunsOnly) {
    const struct {
        std::vector<std::string_view> args;
        bool parses;
        bool on;
        const char* says;  // part of the error when it does not parse
    } cases[] = {
        {{}, true, false, ""},
        {{"--frame-stats"}, true, true, ""},
        {{"--driver", "--frame-stats"}, true, true, ""},
        {{"--frame-stats", "--headless"}, false, false, "--frame-stats needs a window"},
        {{"--frame-stats=1"}, false, false, "--frame-stats takes no value"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<AppOptions> options = AppOptions::Parse(c.args, error);
        ASSERT_EQ(options.has_value(), c.parses) << error;
        if (options)
            EXPECT_EQ(options->frameStats, c.on);
        else
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
