// The game started with a last time save it cannot take at its word: one later than now (the clock
// was set back), one from long ago, one that is not a time. A trip under way lands when its saved
// remaining time says, or at once when that ran out, and pays its price once; earnings and prices
// stored beyond reason neither wrap nor take money.
#include <chrono>
#include <climits>
#include <functional>
#include <limits>

#include "BadInputTest.h"
#include "engine/math/Numbers.h"
#include "game/flights/AirPort.h"
#include "game/flights/HalfFlights.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/flights/TimeManager.h"
#include "game/frame/GameManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes::test {
namespace {

using engine::StoreValue;

constexpr float kLeft = 100.0f;  // seconds the trip had left at the last save
constexpr int kPrice = 250;

struct ClockCase {
    const char* name;
    std::function<std::string()> timeSave;
    double landsFrom;  // seconds after the launch
    double landsBy;
};

class ClockTest : public BadInputTest {
public:
    // Plane 1 under way from airport 1 to airport 2 with kLeft seconds to fly, as last saved.
    static StoredRows TripSavedAt(const std::string& timeSave) {
        return {{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"timeSave", timeSave},
                {"StartList_Count", 1}, {"TargetList_Count", 1}, {"TypeList_Count", 1}, {"OrderList_Count", 1},
                {"StartList_0", 1}, {"TargetList_0", 2}, {"TypeList_0", 1}, {"OrderList_0", 1},
                {"savefaketime2", kLeft}, {"maxtimeAirport2", 120.0f}};
    }
    static ItemPlane* TripCard() {
        const AirPort& d = *LevelContainer::instance->AirportAt(1);
        const PlaneController* pc = d.current ? d.current->GetComponent<PlaneController>() : nullptr;
        return pc ? pc->Card() : nullptr;
    }
};

class StoredClock : public ClockTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(StoredClock, NeverStretchesATripNorPaysItTwice) {
    StoredRows rows = TripSavedAt(GetParam().timeSave());
    rows.emplace_back("price2", kPrice);
    WriteStore({rows});
    Launch();
    EXPECT_GE(LevelContainer::instance->fakePassedTime, 0.0f);
    ASSERT_NE(TripCard(), nullptr) << LogText();

    const AirPort& destination = *LevelContainer::instance->AirportAt(1);
    double landedAt = -1.0;
    for (double t = 3.0; t < 200.0 && landedAt < 0.0; t += 0.5) {
        EXPECT_LE(destination.fakeTime, kLeft) << "at " << t << " s";
        Run(0.5);
        if (HalfFlights::instance->PlaneOrder.empty()) landedAt = t + 0.5;
    }
    EXPECT_GE(landedAt, GetParam().landsFrom) << LogText();
    EXPECT_LE(landedAt, GetParam().landsBy);

    Run(30.0);
    ASSERT_NE(LevelContainer::instance->AirportAt(1)->plane, nullptr);
    EXPECT_EQ(LevelContainer::instance->AirportAt(1)->plane->GetComponent<PlaneController>()->Card()->takeMoney, kPrice);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("takemoney1"), StoreValue(kPrice));
    EXPECT_EQ(disk.at("money"), StoreValue(1000));
    EXPECT_EQ(disk.at("OrderList_Count"), StoreValue(0));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, StoredClock,
    ::testing::Values(
        ClockCase{"SavedAnHourAfterNow",
                  [] { return TimeManager::FormatTime(engine::Clock::Now() + std::chrono::hours(1)); }, kLeft - 5.0,
                  kLeft + 5.0},
        ClockCase{"SavedAYearAfterNow",
                  [] { return TimeManager::FormatTime(engine::Clock::Now() + std::chrono::hours(24 * 365)); },
                  kLeft - 5.0, kLeft + 5.0},
        ClockCase{"SavedLongAgo", [] { return std::string("1901-12-14 00:00:00 +0000"); }, 0.0, 3.5},
        ClockCase{"NotATime", [] { return std::string("yesterday"); }, kLeft - 5.0, kLeft + 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RemainingCase {
    float saved;  // remaining seconds as stored
    float full;   // the leg's full duration as stored
    double landsBy;
};

class StoredRemainingTime : public ClockTest, public ::testing::WithParamInterface<RemainingCase> {};

// No time was spent away; a remaining time beyond the leg must not keep the plane up for ever.
TEST_P(StoredRemainingTime, BeyondItsLegFliesAtMostTheWholeLeg) {
    StoredRows rows = TripSavedAt(TimeManager::FormatTime(engine::Clock::Now()));
    rows.insert(rows.end(), {{"savefaketime2", GetParam().saved}, {"maxtimeAirport2", GetParam().full}, {"price2", kPrice}});
    WriteStore({rows});
    Launch();
    for (double t = 3.0; t < GetParam().landsBy + 5.0 && !HalfFlights::instance->PlaneOrder.empty(); t += 0.5) Run(0.5);
    ASSERT_TRUE(HalfFlights::instance->PlaneOrder.empty()) << LogText();
    EXPECT_EQ(TripCard()->takeMoney, kPrice);
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredRemainingTime,
                         ::testing::Values(RemainingCase{std::numeric_limits<float>::infinity(), 120.0f, 120.0},
                                           RemainingCase{1.0e9f, 120.0f, 120.0},
                                           RemainingCase{std::numeric_limits<float>::quiet_NaN(), 120.0f, 120.0},
                                           RemainingCase{std::numeric_limits<float>::infinity(), 0.0f, 3.5}));

struct EarningsCase {
    int waiting;  // earnings already on the card when the trip left
    int price;    // the stored price of the leg
    int after;    // on the card once the trip has landed
};

class StoredEarnings : public ClockTest, public ::testing::WithParamInterface<EarningsCase> {};

// The trip ran out while the app was away, so it lands at once and adds its price to what waited.
TEST_P(StoredEarnings, AddUpWithoutWrappingAndAStoredPriceNeverTakesMoney) {
    const EarningsCase& c = GetParam();
    StoredRows rows = TripSavedAt(TimeManager::FormatTime(engine::Clock::Now() - std::chrono::hours(1)));
    rows.insert(rows.end(), {{"price2", c.price}, {"takemoney1", c.waiting}});
    WriteStore({rows});
    Launch();
    ASSERT_TRUE(HalfFlights::instance->PlaneOrder.empty()) << LogText();
    ItemPlane* card = TripCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->takeMoney, c.after);
    Click("ItemPlane.CollectMoney");
    Run(3.0);
    EXPECT_EQ(OnDisk().at("money"), StoreValue(engine::SaturatingAdd(1000, c.after)));
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredEarnings,
                         ::testing::Values(EarningsCase{INT_MAX, kPrice, INT_MAX}, EarningsCase{INT_MAX - 10, kPrice, INT_MAX},
                                           EarningsCase{100, -500, 100}, EarningsCase{0, INT_MIN, 0}));

}  // namespace
}  // namespace skyroutes::test
