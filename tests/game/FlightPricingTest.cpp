// Leg measure and pricing thresholds, and the flight-time text of destination rows and cards.
#include <gtest/gtest.h>

#include "game/flights/AirPort.h"
#include "game/flights/CityScroll.h"
#include "game/flights/ItemPlane.h"

namespace skyroutes {
namespace {

// Checks how a leg's length becomes a shown distance and a price, and how a flight time becomes
// text. Each row runs through both leg functions with one length and one rule, so distance and
// price have to change from near to far at the same threshold. The functions are static, so no
// scene is set up.
struct LegCase {
    const char* what;
    float d;
    const LegRule* rule;
    float scaleNear;
    int meters;
    int price;  // income 5, tier bonus 10
};

TEST(FlightPricing, NearAndFarLegsUseTheirScalesAndPricesOnEachSideOfTheThreshold) {
    const LegCase cases[] = {
        {"normal just near", 1.7499f, &AirPort::kSelectRule, 1300.0f, 2274, 147},  // 1.7499*70+15+10
        {"normal at threshold", 1.75f, &AirPort::kSelectRule, 1300.0f, 7000, 297},  // 262.5+25+10
        {"tutorial near", 1.0f, &AirPort::kSelectRule, AirPort::kTutorialScaleNear, 900, 95},
        {"vip at 1.6 is far", 1.6f, &AirPort::kVipRule, 1300.0f, 6400, 346},  // 256+80+10
        {"vip near", 1.4f, &AirPort::kVipRule, 1300.0f, 1820, 175},           // 105+60+10
    };
    for (const LegCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The near scale counts only below the threshold: 1.7499 * 1300 = 2274.87 is cut to 2274,
        // while 1.75 gives 7000, a far scale of 4000.
        EXPECT_EQ(AirPort::DisplayedDistance(c.d, c.scaleNear, *c.rule), c.meters);
        EXPECT_EQ(AirPort::LegPrice(c.d, 5.0f, 10, *c.rule), c.price);
    }
}

TEST(FlightPricing, TheTutorialShortensTheShownDistanceButNotThePrice) {
    const float d = 1.2f;
    EXPECT_EQ(AirPort::DisplayedDistance(d, 1300.0f, AirPort::kSelectRule), 1560);
    EXPECT_EQ(AirPort::DisplayedDistance(d, AirPort::kTutorialScaleNear, AirPort::kSelectRule), 1080);
    EXPECT_EQ(AirPort::LegPrice(d, 5.0f, 0, AirPort::kSelectRule), 99);  // 84 + 15, whatever the scale
}

// Hours are neither wrapped at 24 nor held to two digits, and a distance is divided by the speed
// first: 5500 / 55 = 100 seconds, or 1:40.
TEST(FlightPricing, FlightTimeReadsHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
    EXPECT_EQ(CityScroll::FlightTime(5500.0f, 55.0f), "00:01:40");
    EXPECT_EQ(CityScroll::FlightTime(330.0f, 1.0f), "00:05:30");
    EXPECT_EQ(ItemPlane::FlightTimeText(125 * 3600), "125:00:00");
    EXPECT_EQ(ItemPlane::FlightTimeText(59), "00:00:59");
}

}  // namespace
}  // namespace skyroutes
