// The VIP customer's countdown at an airport: its label, and the marker going at zero.
#include <gtest/gtest.h>

#include "WorldTestScene.h"

namespace skyroutes::test {
namespace {

class TripVipTest : public WorldTest {};

TEST_F(TripVipTest, TheCountdownReadsInTwoDigitsAndTheCityIconReturnsAtZero) {
    Launch(3, 10);
    AirPort& airport = *world().AirportAt(1);
    engine::Node& marker = scene().CreateNode("Vip");
    marker.CreateChild("Badge");
    engine::Text& label = marker.CreateChild("Countdown").AddComponent<engine::Text>();
    airport.VIPCustomer = &marker;
    airport.cityIcon = &airport.GetNode().CreateChild("Icon");
    airport.VIPActive();
    // The flag is set by hand after VIPActive, so the countdown runs and its clearing at zero can
    // be checked.
    airport.vip = true;
    EXPECT_FALSE(airport.cityIcon->ActiveSelf());

    // Just past the first second, so a countdown from one minute has ticked once.
    app.Advance(1.02f, 0.02f);
    EXPECT_EQ(label.GetText(), "00:59");
    bool sawFiveLeft = false;
    // 4000 frames of 0.02 are 80 seconds, more than the minute needed, so the loop ends even if
    // the marker never goes. The label is read on each frame because "00:05" is only up for a
    // short while.
    for (int frame = 0; frame < 4000 && marker.ActiveSelf(); ++frame) {
        app.Step(0.02f);
        sawFiveLeft = sawFiveLeft || label.GetText() == "00:05";
    }
    EXPECT_TRUE(sawFiveLeft);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(airport.cityIcon->ActiveSelf());
    EXPECT_FALSE(airport.vip);
}

}  // namespace
}  // namespace skyroutes::test
