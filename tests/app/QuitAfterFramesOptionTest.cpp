// The --quit-after-frames option: whole frame counts are taken in both spellings, anything else and
// the combinations that have their own end are refused with a message naming the problem.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"

using skyroutes::AppOptions;

namespace {

// Lets a test pass a braced list of arguments; the message of a refusal comes back through error.
std::optional<AppOptions> Parse(std::vector<std::string_view> args, std::string& error) {
    return AppOptions::Parse(args, error);
}

TEST(QuitAfterFramesOption, AWholeCountIsTakenInBothSpellings) {
    for (const auto& args : {std::vector<std::string_view>{"--headless", "--quit-after-frames", "600"},
                             std::vector<std::string_view>{"--quit-after-frames=600", "--headless"}}) {
        std::string error;
        const std::optional<AppOptions> options = Parse(args, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->quitAfterFrames, 600);
    }
    std::string error;
    // Without the option the arguments still parse, and the count stays empty rather than becoming
    // 0.
    EXPECT_FALSE(Parse({"--headless"}, error)->quitAfterFrames);
}

TEST(QuitAfterFramesOption, BadCountsAndRunsWithAnEndOfTheirOwnAreRefused) {
    // The counts 0 and 100000001 lie one step outside each end of the range. The last two rows use
    // a valid count of 5, so only the combination can be the reason for refusal.
    const struct {
        std::vector<std::string_view> args;
        const char* says;
    } cases[] = {
        {{"--quit-after-frames", "0"}, "a whole number of frames from 1 to 100000000"},
        {{"--quit-after-frames", "-3"}, "a whole number of frames"},
        {{"--quit-after-frames", "2.5"}, "a whole number of frames"},
        {{"--quit-after-frames", "100000001"}, "a whole number of frames"},
        {{"--quit-after-frames"}, "--quit-after-frames needs a value"},
        {{"--driver", "--quit-after-frames", "5"}, "does not go with --driver"},
        {{"--quit-after-frames", "5", "--screenshot", "a.png"}, "does not go with --screenshot"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.says;
        // A substring is enough, so the rest of the message may change without breaking the test.
        // The fresh error string keeps one case's message from satisfying the next.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
