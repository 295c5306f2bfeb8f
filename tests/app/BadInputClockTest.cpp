// The game started with a last time save it cannot take at its word: one later than now (the clock
// was set back), one from long ago, one that is not a time. A trip under way lands when its saved
// remaining time says, or at once when that ran out, and pays its price once.
#include <chrono>
#include <functional>

#include "BadInputTest.h"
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

class StoredClock : public BadInputTest, public ::testing::WithParamInterface<ClockCase> {
public:
    static ItemPlane* TripCard() {
        const AirPort& d = *LevelContainer::instance->AirportAt(1);
        const PlaneController* pc = d.current ? d.current->GetComponent<PlaneController>() : nullptr;
        return pc ? pc->Card() : nullptr;
    }
};

TEST_P(StoredClock, NeverStretchesATripNorPaysItTwice) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"timeSave", GetParam().timeSave()},
                 {"StartList_Count", 1}, {"TargetList_Count", 1}, {"TypeList_Count", 1}, {"OrderList_Count", 1},
                 {"StartList_0", 1}, {"TargetList_0", 2}, {"TypeList_0", 1}, {"OrderList_0", 1},
                 {"savefaketime2", kLeft}, {"maxtimeAirport2", 120.0f}, {"price2", kPrice}}});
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

}  // namespace
}  // namespace skyroutes::test
