// The launch count in the store and the play time.
#include "publisher/config/PlaytimeCalculator.h"

#include <gtest/gtest.h>

#include <optional>

#include "PublisherTest.h"

namespace publisher::test {
namespace {

// Runs a PlaytimeCalculator on a node of a headless scene and checks what it leaves in the store
// and in class-wide state. Start writes the settings first, then adds the component and steps one
// frame, so a test meets a calculator that has already had its first update. The launch count is
// tested over a table of stored values and the attribution switch, while play time is measured as
// a difference between readings.
class Playtime : public PublisherTest {
protected:
    // The calculator, which is gone after this when attribution is off.
    PlaytimeCalculator& Start(bool attributionBasic) {
        PeloraSDKSettings settings = Off();
        settings.AttributionBasic = attributionBasic;
        UseSettings(settings);
        PlaytimeCalculator& calculator = scene().CreateNode("SDK").AddComponent<PlaytimeCalculator>();
        Step();
        return calculator;
    }
};

struct LaunchCase {
    std::optional<float> stored;
    bool attributionBasic;
    float after;
    int sessionNumber;
};

class PlaytimeLaunch : public Playtime, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(PlaytimeLaunch, EachLaunchAddsOneToTheStoredCountWhileAttributionIsOn) {
    const LaunchCase& c = GetParam();
    if (c.stored) engine::Store::Main().SetFloat("sessionNumber", *c.stored);
    Start(c.attributionBasic);
    EXPECT_EQ(PlaytimeCalculator::sessionNumber, c.sessionNumber);
    // The key exists afterwards if the case seeded it or if counting wrote it, which tells a
    // missing key from a stored zero.
    EXPECT_EQ(engine::Store::Main().Has("sessionNumber"), c.stored.has_value() || c.attributionBasic);
    EXPECT_EQ(engine::Store::Main().GetFloat("sessionNumber"), c.after);
    EXPECT_EQ(Logged("sessionNumber " + std::to_string(c.sessionNumber)), c.attributionBasic);
}

// The fraction of a stored count is dropped, not rounded: 6.9 ends as 7, where rounding first
// would give 8.
INSTANTIATE_TEST_SUITE_P(Launches, PlaytimeLaunch,
                         ::testing::Values(LaunchCase{4.0f, true, 5, 5}, LaunchCase{4.0f, false, 4, 4},
                                           LaunchCase{std::nullopt, true, 1, 1}, LaunchCase{6.9f, true, 7, 7}));

TEST_F(Playtime, WithAttributionOffTheCounterRemovesItselfAndCountsNoPlayTime) {
    Start(false);
    Advance(1);
    EXPECT_EQ(scene().Find("SDK")->GetComponent<PlaytimeCalculator>(), nullptr);
    EXPECT_EQ(PeloraSDK::currentPlayTime, 0.0f);
}

TEST_F(Playtime, PlayTimeFollowsScaledTimeAndStopsWithoutFocusOrWhilePaused) {
    PlaytimeCalculator& calculator = Start(true);
    // The frame inside Start may already have added time, so later readings are compared with this
    // one and not with zero.
    const float afterStart = PeloraSDK::currentPlayTime;
    Advance(1);
    EXPECT_NEAR(PeloraSDK::currentPlayTime - afterStart, 1.0f, 1e-3f);

    engine::Time::timeScale = 0.5f;
    Advance(1);
    engine::Time::timeScale = 1.0f;
    EXPECT_NEAR(PeloraSDK::currentPlayTime - afterStart, 1.5f, 1e-3f);

    app.SetFocused(false);
    Advance(1);
    EXPECT_NEAR(PeloraSDK::currentPlayTime - afterStart, 1.5f, 1e-3f);
    app.SetFocused(true);
    app.SetPaused(true);
    // No time passes while paused, so the flag is what shows that counting stopped; the 2.5 below
    // shows that it resumed.
    EXPECT_FALSE(calculator.isCalculatingTimer);
    app.SetPaused(false);
    Advance(1);
    EXPECT_NEAR(PeloraSDK::currentPlayTime - afterStart, 2.5f, 1e-3f);
}

TEST_F(Playtime, WithoutAStoreKeyLaunchesAreNotCountedAndNothingIsWritten) {
    PublisherKeys::Set({});
    Start(true);
    EXPECT_TRUE(Logged("PlaytimeCalculator: no store key for the session number was given"));
    EXPECT_TRUE(engine::Store::Main().Dump().empty());
}

}  // namespace
}  // namespace publisher::test
