// The fleet started from stored values no run of the game writes: a plane tier that names no
// plane, trips of the flights-in-progress record that name airports the world does not have or
// whose lists disagree in length, hangar levels and costs beyond their parts' range, and card
// figures and upgrade totals no upgrade gives. Every plane comes back with its own number, card and
// upgrades, trips take time and pay, and nothing stalls.
#include <climits>
#include <limits>
#include <optional>

#include "BadInputTest.h"
#include "engine/ui/Text.h"
#include "game/economy/HangarManager.h"
#include "game/flights/AirPort.h"
#include "game/flights/HalfFlights.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/economy/GamePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes::test {
namespace {

using engine::StoreValue;

class FleetTest : public BadInputTest {
public:
    static AirPort& Airport(int number) { return *LevelContainer::instance->AirportAt(number - 1); }
    static PlaneController* ParkedAt(int number) {
        AirPort& airport = Airport(number);
        return airport.plane ? airport.plane->GetComponent<PlaneController>() : nullptr;
    }
    // A trip under way as the record and its destination store it, with 500 of its 600 s to fly.
    static StoredRows Trip(int start, int target, int tier, int order) {
        return {{"StartList_Count", 1}, {"TargetList_Count", 1}, {"TypeList_Count", 1}, {"OrderList_Count", 1},
                {"StartList_0", start},  {"TargetList_0", target},  {"TypeList_0", tier},     {"OrderList_0", order},
                {"savefaketime" + std::to_string(target), 500.0f}, {"maxtimeAirport" + std::to_string(target), 600.0f}};
    }
};

struct TierCase {
    int stored;
    int taken;
};

class StoredTier : public FleetTest, public ::testing::WithParamInterface<TierCase> {};

// Plane 1's tier is damaged; plane 2 must still be plane 2, with its own earnings and speed.
TEST_P(StoredTier, OutsideTheTiersBringsThePlaneBackAtTheNearestTierAndKeepsEveryPlanesOwnKeys) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order1", 1}, {"planetype1", GetParam().stored},
                 {"takemoney1", 111}, {"order2", 2}, {"planetype2", 2}, {"takemoney2", 300}, {"sp2", 80}}});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u) << LogText();
    for (int number : {1, 2}) {
        PlaneController* pc = ParkedAt(number);
        ASSERT_NE(pc, nullptr) << "airport " << number;
        EXPECT_EQ(pc->savemoney, number);
        ASSERT_NE(pc->Card(), nullptr);
    }
    EXPECT_EQ(ParkedAt(1)->planeLevel, GetParam().taken);
    EXPECT_EQ(ParkedAt(1)->Card()->takeMoney, 111);
    EXPECT_EQ(ParkedAt(2)->Card()->takeMoney, 300);
    EXPECT_EQ(ParkedAt(2)->Card()->speedCount, 80);
    Run(3.0);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("order1"), StoreValue(1));
    EXPECT_EQ(disk.at("order2"), StoreValue(2));
    EXPECT_EQ(disk.at("takemoney2"), StoreValue(300));
    EXPECT_EQ(disk.at("sp2"), StoreValue(80));
    EXPECT_EQ(disk.at("money"), StoreValue(1000));
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredTier,
                         ::testing::Values(TierCase{9, 4}, TierCase{-1, 1}, TierCase{0, 1}, TierCase{INT_MIN, 1}));

struct NumberCase {
    const char* name;
    StoreValue stored;
};

class DamagedPurchaseNumber : public FleetTest, public ::testing::WithParamInterface<NumberCase> {};

// A plane of tier 2 stands at airport 1 under a damaged purchase number; plane 2 at airport 3.
TEST_P(DamagedPurchaseNumber, IsRenumberedWithOneLogLineAndNoPlaneVanishes) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order1", GetParam().stored}, {"planetype1", 2},
                 {"order3", 2}, {"planetype3", 1}, {"takemoney2", 300}}});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u) << LogText();
    ASSERT_NE(ParkedAt(1), nullptr) << LogText();
    ASSERT_NE(ParkedAt(3), nullptr);
    EXPECT_EQ(ParkedAt(1)->planeLevel, 2);
    EXPECT_EQ(ParkedAt(1)->savemoney, 1);
    EXPECT_EQ(ParkedAt(3)->savemoney, 2);
    EXPECT_EQ(ParkedAt(3)->Card()->takeMoney, 300);
    EXPECT_EQ(LogLines("AirPort: [order1] "), 1) << LogText();
    EXPECT_EQ(LogLines("AirPort: [order3] "), 0);
    EXPECT_EQ(UIManager::instance->gamePanel->totaltext->GetText(), "2 / 3");
    Run(3.0);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("order1"), StoreValue(1));
    EXPECT_EQ(disk.at("planetype1"), StoreValue(2));
    EXPECT_EQ(disk.at("order3"), StoreValue(2));
    EXPECT_EQ(disk.at("takemoney2"), StoreValue(300));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, DamagedPurchaseNumber,
    ::testing::Values(NumberCase{"PastTheFleet", 99}, NumberCase{"Negative", -1}, NumberCase{"Lowest", INT_MIN},
                      NumberCase{"Text", std::string("1")}, NumberCase{"Float", 1.0f},
                      NumberCase{"NotANumber", std::numeric_limits<float>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FleetTest, TwoPlanesUnderOneNumberBothComeBackEachUnderItsOwn) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order1", 1}, {"planetype1", 1}, {"order2", 1},
                 {"planetype2", 3}}});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u) << LogText();
    ASSERT_NE(ParkedAt(1), nullptr);
    ASSERT_NE(ParkedAt(2), nullptr);
    EXPECT_EQ(ParkedAt(1)->savemoney, 1);
    EXPECT_EQ(ParkedAt(2)->savemoney, 2);
    EXPECT_EQ(ParkedAt(2)->planeLevel, 3);
    EXPECT_EQ(LogLines("AirPort: [order2] "), 1) << LogText();
    Run(3.0);
    EXPECT_EQ(OnDisk().at("order2"), StoreValue(2));
}

// The departure's state and the record reach the disk in one commit, so only a damaged store holds
// a plane both parked and under way: it stays parked, and the trip that would double it is dropped.
TEST_F(FleetTest, APlaneBothParkedAndUnderWayComesBackOnceParkedAndItsTripIsDropped) {
    StoredRows rows = Trip(2, 3, 1, 1);
    rows.insert(rows.end(), {{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order1", 1}, {"planetype1", 1}});
    WriteStore({rows});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 1u) << LogText();
    ASSERT_NE(ParkedAt(1), nullptr);
    EXPECT_EQ(ParkedAt(1)->savemoney, 1);
    EXPECT_FALSE(Airport(3).inFly);
    EXPECT_TRUE(HalfFlights::instance->PlaneOrder.empty());
    EXPECT_EQ(UIManager::instance->gamePanel->totaltext->GetText(), "1 / 3");
    EXPECT_EQ(LogLines("HalfFlights: [OrderList_0] "), 1) << LogText();
    Run(3.0);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("OrderList_Count"), StoreValue(0));
    EXPECT_EQ(disk.at("order1"), StoreValue(1));
}

TEST_F(FleetTest, ATripUnderANumberPastTheFleetFliesOnRenumbered) {
    StoredRows rows = Trip(1, 2, 1, INT_MAX);
    rows.insert(rows.end(), {{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order3", 1}, {"planetype3", 1}});
    WriteStore({rows});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u) << LogText();
    EXPECT_TRUE(Airport(2).inFly);
    ASSERT_NE(ParkedAt(3), nullptr);
    EXPECT_EQ(ParkedAt(3)->savemoney, 1);
    EXPECT_EQ(HalfFlights::instance->PlaneOrder, std::vector<int>{2});
    EXPECT_EQ(LogLines("HalfFlights: [OrderList_0] "), 1) << LogText();
    EXPECT_EQ(OnDisk().at("OrderList_0"), StoreValue(2));
}

struct TripCase {
    int start;
    int target;
    int parkedAt;  // the airport it names, else the first free one
};

class BrokenTrip : public FleetTest, public ::testing::WithParamInterface<TripCase> {};

// Plane 1 was under way on a trip the world cannot fly; plane 2 stands at airport 3.
TEST_P(BrokenTrip, ParksItsPlaneWhereItCanAndLeavesEveryOtherPlaneAsItWas) {
    const TripCase& c = GetParam();
    StoredRows rows = Trip(c.start, c.target, 1, 1);
    rows.insert(rows.end(), {{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order3", 2}, {"planetype3", 1},
                             {"takemoney1", 40}, {"takemoney2", 300}});
    WriteStore({rows});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 2u) << LogText();
    PlaneController* tripPlane = ParkedAt(c.parkedAt);
    ASSERT_NE(tripPlane, nullptr) << LogText();
    EXPECT_EQ(tripPlane->savemoney, 1);
    EXPECT_EQ(tripPlane->GetNode().LocalScale(), engine::Vec3(tripPlane->normalScale));
    EXPECT_FALSE(Airport(c.parkedAt).inFly);
    ASSERT_NE(tripPlane->Card(), nullptr);
    EXPECT_EQ(tripPlane->Card()->takeMoney, 40);
    ASSERT_NE(ParkedAt(3), nullptr);
    EXPECT_EQ(ParkedAt(3)->savemoney, 2);
    EXPECT_EQ(ParkedAt(3)->Card()->takeMoney, 300);
    EXPECT_TRUE(HalfFlights::instance->PlaneOrder.empty());

    Run(3.0);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("order" + std::to_string(c.parkedAt)), StoreValue(1));
    EXPECT_EQ(disk.at("planetype" + std::to_string(c.parkedAt)), StoreValue(1));
    EXPECT_EQ(disk.at("OrderList_Count"), StoreValue(0));
    EXPECT_EQ(disk.at("TargetList_0"), StoreValue(c.target));  // left in the store, unread
    EXPECT_EQ(disk.at("order3"), StoreValue(2));
}

INSTANTIATE_TEST_SUITE_P(BadInput, BrokenTrip,
                         ::testing::Values(TripCase{1, 99, 1}, TripCase{2, -3, 2}, TripCase{0, 2, 2},
                                           TripCase{INT_MAX, 1, 1}, TripCase{0, 1000, 1}, TripCase{-1, 3, 1},
                                           TripCase{20, 0, 1}));

TEST_F(FleetTest, ATripAppendedToListsOfUnequalLengthLinesUpInAllFour) {
    StoredRows rows = Trip(1, 2, 1, 1);
    rows.insert(rows.end(), {{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"TargetList_Count", 2}, {"TargetList_1", 3}});
    WriteStore({rows});
    Launch();
    HalfFlights::instance->AppendTrip(2, 3, 1, 2);
    const auto disk = OnDisk();
    for (const char* count : {"TargetList_Count", "StartList_Count", "TypeList_Count", "OrderList_Count"})
        EXPECT_EQ(disk.at(count), StoreValue(2)) << count;
    EXPECT_EQ(disk.at("TargetList_1"), StoreValue(1));
    EXPECT_EQ(disk.at("StartList_1"), StoreValue(3));
    EXPECT_EQ(disk.at("TypeList_1"), StoreValue(2));
    EXPECT_EQ(disk.at("OrderList_1"), StoreValue(2));
}

TEST_F(FleetTest, ATripOfATierThatNamesNoPlaneFliesOnAtTheNearestTier) {
    StoredRows rows = Trip(1, 2, 9, 1);
    rows.insert(rows.end(), {{"Tuto", 1}, {"airport", 3}});
    WriteStore({rows});
    Launch();
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 1u) << LogText();
    AirPort& destination = Airport(2);
    EXPECT_TRUE(destination.inFly);
    ASSERT_NE(destination.current, nullptr);
    EXPECT_EQ(destination.current->GetComponent<PlaneController>()->planeLevel, 4);
}

// A count far beyond the entries stored reads the entries there are, and the launch goes on.
TEST_F(FleetTest, ACountFarBeyondItsEntriesReadsOnlyTheStoredOnes) {
    StoredRows rows = Trip(1, 2, 1, 1);
    rows.insert(rows.end(), {{"Tuto", 1}, {"airport", 3}, {"OrderList_Count", INT_MAX}, {"TargetList_Count", INT_MAX}});
    WriteStore({rows});
    Launch();
    const HalfFlights& record = *HalfFlights::instance;
    EXPECT_EQ(record.PlaneOrder2, std::vector<int>{1});
    EXPECT_EQ(record.EndHalf2, std::vector<int>{2});
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 1u);
    EXPECT_TRUE(Airport(2).inFly);
}

struct PartCase {
    const char* key;
    int stored;
    const char* buy;
    std::optional<int> cost;  // what the purchase takes; none when it is refused
    engine::Ref<engine::Text> HangarManager::*label;
    const char* shown;  // the part's level label after the purchase
};

class StoredPart : public FleetTest, public ::testing::WithParamInterface<PartCase> {};

// The hangar opens on plane 1 with one damaged part, shows it, and charges a purchase sanely.
TEST_P(StoredPart, OutsideItsRangeIsTakenAtTheNearestBoundAndLeftInTheStore) {
    const PartCase& c = GetParam();
    WriteStore({{{"Tuto", 1}, {"money", 5000}, {"airport", 3}, {"order1", 1}, {"planetype1", 1}, {c.key, c.stored}}});
    Launch();
    Click("HangarManager.OpenHangar");
    ASSERT_EQ(HangarManager::instance->HangarActive, 1) << LogText();
    Click(c.buy);
    Run(1.0);
    EXPECT_EQ(GameManager::instance->money, 5000 - c.cost.value_or(0));
    EXPECT_EQ(((*HangarManager::instance).*c.label)->GetText(), c.shown);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("money"), StoreValue(5000 - c.cost.value_or(0)));
    if (!c.cost) {
        EXPECT_EQ(disk.at(c.key), StoreValue(c.stored));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, StoredPart,
    ::testing::Values(
        PartCase{"wingLevel1", 99, "HangarManager.BuyWings", std::nullopt, &HangarManager::wingPower, "MAX "},
        PartCase{"staffLevel1", INT_MAX, "HangarManager.BuyStaff", std::nullopt, &HangarManager::staffPower, "MAX "},
        PartCase{"engineLevel1", -7, "HangarManager.BuyEngine", 120, &HangarManager::enginePower, "LEVEL 2"},
        PartCase{"fuelMoney1", -1000, "HangarManager.BuyFuel", 120, &HangarManager::fuelPower, "LEVEL 2"},
        PartCase{"wingMoney1", INT_MIN, "HangarManager.BuyWings", 90, &HangarManager::wingPower, "LEVEL 2"}));


struct FigureCase {
    const char* key;
    int stored;
};

class StoredFigure : public FleetTest, public ::testing::WithParamInterface<FigureCase> {};

// A negative card figure would fly a trip in negative time, pay less than nothing or leave no
// destination in range.
TEST_P(StoredFigure, ThatIsNegativeIsTakenAtItsStartSoATripTakesTimeAndPays) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order1", 1}, {"planetype1", 1}, {GetParam().key, GetParam().stored}}});
    Launch();
    Click("ItemPlane.StartLocations");
    Click("ItemButton.StartGo");
    ASSERT_EQ(HalfFlights::instance->PlaneOrder.size(), 1u) << LogText();
    const int destination = HalfFlights::instance->EndHalf[0];
    EXPECT_GT(Airport(destination).fakeTime, 1.0f);
    for (int i = 0; i < 600 && !HalfFlights::instance->PlaneOrder.empty(); ++i) Run(0.5);
    ASSERT_TRUE(HalfFlights::instance->PlaneOrder.empty());
    EXPECT_GT(ParkedAt(destination)->Card()->takeMoney, 0);
    EXPECT_EQ(OnDisk().at(GetParam().key), StoreValue(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredFigure,
                         ::testing::Values(FigureCase{"sp1", -50}, FigureCase{"in1", -1000}, FigureCase{"di1", -99},
                                           FigureCase{"sp1", INT_MIN}));

class FigureAtTheLimit : public FleetTest, public ::testing::WithParamInterface<const char*> {};

// An income or range at the 32-bit limit prices and reaches every leg at the limit, never wrapped
// round to a negative price or range.
TEST_P(FigureAtTheLimit, PricesTheTripAtTheLimitAndItPaysNoLessThanNothing) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"order1", 1}, {"planetype1", 1}, {GetParam(), INT_MAX}}});
    Launch();
    Click("ItemPlane.StartLocations");
    for (int number = 2; number <= 4; ++number) EXPECT_GE(Airport(number).airportPrice, 0) << "airport " << number;
    Click("ItemButton.StartGo");
    ASSERT_EQ(HalfFlights::instance->PlaneOrder.size(), 1u) << LogText();
    const int destination = HalfFlights::instance->EndHalf[0];
    const int price = Airport(destination).airportPrice;
    EXPECT_GT(price, 0);
    if (std::string(GetParam()) == "in1") {
        EXPECT_EQ(price, INT_MAX);
    }
    EXPECT_EQ(OnDisk().at("price" + std::to_string(destination)), StoreValue(price));
    for (int i = 0; i < 600 && !HalfFlights::instance->PlaneOrder.empty(); ++i) Run(0.5);
    ASSERT_TRUE(HalfFlights::instance->PlaneOrder.empty());
    EXPECT_EQ(ParkedAt(destination)->Card()->takeMoney, price);
}

INSTANTIATE_TEST_SUITE_P(BadInput, FigureAtTheLimit, ::testing::Values("in1", "di1"));

// The next cost is raised from a stored cost: near the limit it stops there, so the purchase after
// it is refused instead of paying the player some two billion.
TEST_F(FleetTest, AHangarCostNearTheLimitStaysThereAndNoPurchaseAddsMoney) {
    WriteStore({{{"Tuto", 1}, {"money", INT_MAX}, {"airport", 3}, {"order1", 1}, {"planetype1", 1},
                 {"wingMoney1", INT_MAX - 10}}});
    Launch();
    Click("HangarManager.OpenHangar");
    Click("HangarManager.BuyWings");
    EXPECT_EQ(GameManager::instance->money, 10) << LogText();
    HangarManager::instance->BuyWings();  // the button is no longer interactable: asked directly
    Run(0.2);
    EXPECT_EQ(GameManager::instance->money, 10);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("money"), StoreValue(10));
    EXPECT_EQ(disk.at("wingMoney1"), StoreValue(INT_MAX));
    EXPECT_EQ(disk.at("wingLevel1"), StoreValue(5));
}

class StoredUpgradeTotal : public FleetTest, public ::testing::WithParamInterface<float> {};

// The hangar's speed raise starts from the stored total; one that is no sane speed must not give
// the plane a negative or undefined one.
TEST_P(StoredUpgradeTotal, ThatIsNoSaneSpeedStillRaisesThePlanesSpeed) {
    WriteStore({{{"Tuto", 1}, {"money", 5000}, {"airport", 3}, {"order1", 1}, {"planetype1", 1}, {"plane-speed1", GetParam()}}});
    Launch();
    Click("HangarManager.OpenHangar");
    Click("HangarManager.BuyWings");
    ASSERT_EQ(GameManager::instance->money, 5000 - 90) << LogText();
    const int speed = ParkedAt(1)->Card()->speedCount;
    EXPECT_GT(speed, 55);
    EXPECT_EQ(OnDisk().at("sp1"), StoreValue(speed));
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredUpgradeTotal,
                         ::testing::Values(-1.0e6f, std::numeric_limits<float>::quiet_NaN(), 3.0e9f,
                                           std::numeric_limits<float>::infinity()));

}  // namespace
}  // namespace skyroutes::test
