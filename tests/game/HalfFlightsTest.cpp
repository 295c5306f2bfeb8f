// HalfFlights' stored form: the four lists under their count and entry keys, read back into the
// live lists and their launch copies, and trips removed by departure and destination.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/store/Store.h"
#include "game/flights/HalfFlights.h"
#include "game/frame/StoreKeys.h"
#include "GameTestScene.h"

namespace skyroutes::test {
namespace {

class HalfFlightsTest : public GameTest {
protected:
    HalfFlights& Launch() {
        app.Scenes().Register("Record", [](engine::Scene& s) { s.CreateNode("HalfFlights").AddComponent<HalfFlights>(); });
        app.Scenes().LoadScene("Record");
        app.Step(0.0f);
        return *HalfFlights::instance;
    }
};

TEST_F(HalfFlightsTest, TripsAreStoredUnderTheCountAndEntryKeysAndReadBackWithTheirCopies) {
    HalfFlights& record = Launch();
    record.AppendTrip(2, 1, 3, 1);
    record.AppendTrip(1, 2, 4, 2);
    EXPECT_EQ(keys::targetListCount.Read(), 2);
    EXPECT_EQ(keys::startListCount.Read(), 2);
    EXPECT_EQ(keys::typeListCount.Read(), 2);
    EXPECT_EQ(keys::orderListCount.Read(), 2);
    EXPECT_EQ(keys::startList(1).Read(), 2);
    EXPECT_EQ(keys::targetList(1).Read(), 4);
    EXPECT_EQ(keys::typeList(0).Read(), 2);
    EXPECT_EQ(keys::orderList(1).Read(), 2);

    HalfFlights& next = Launch();
    EXPECT_EQ(next.StartHalf, (std::vector<int>{1, 2}));
    EXPECT_EQ(next.EndHalf, (std::vector<int>{3, 4}));
    EXPECT_EQ(next.PlaneTypeHalf, (std::vector<int>{2, 1}));
    EXPECT_EQ(next.PlaneOrder2, (std::vector<int>{1, 2}));
    EXPECT_EQ(next.StartHalf2, next.StartHalf);
    // The copies stay as loaded while trips land.
    next.RemoveTrip(1, 3);
    EXPECT_EQ(next.StartHalf, (std::vector<int>{2}));
    EXPECT_EQ(next.StartHalf2, (std::vector<int>{1, 2}));
    EXPECT_EQ(next.LoadedPlaneOrder(), (std::vector<int>{1, 2}));
}

TEST_F(HalfFlightsTest, AnArrivalRemovesOnlyTheFirstMatchingTripAndAnUnknownOneNothing) {
    HalfFlights& record = Launch();
    record.AppendTrip(1, 1, 2, 1);
    record.AppendTrip(3, 1, 2, 2);
    record.RemoveTrip(2, 1);
    EXPECT_EQ(record.PlaneOrder, (std::vector<int>{1, 2}));
    record.RemoveTrip(1, 2);
    EXPECT_EQ(record.PlaneOrder, (std::vector<int>{2}));
    EXPECT_EQ(record.PlaneTypeHalf, (std::vector<int>{3}));
    EXPECT_EQ(keys::orderListCount.Read(), 1);
    EXPECT_EQ(keys::orderList(0).Read(), 2);
}

// Entries already stored as they are stay untouched when the record is saved again; one stored
// under another type reads as 0 and must be stored again as that whole number.
TEST_F(HalfFlightsTest, AnEntryStoredAsAnotherTypeIsStoredAgainAsTheWholeNumberItReadAs) {
    for (const auto& count : {keys::typeListCount, keys::startListCount, keys::targetListCount, keys::orderListCount})
        count.Write(1);
    keys::typeList(0).Write(1);
    keys::targetList(0).Write(3);
    keys::orderList(0).Write(1);
    engine::Store::Main().SetFloat(keys::startList(0).name, 2.0f);
    HalfFlights& record = Launch();
    record.AppendTrip(1, 2, 4, 2);
    EXPECT_EQ(engine::Store::Main().Get(keys::startList(0).name), engine::StoreValue(record.StartHalf[0]));
    EXPECT_EQ(keys::startList(1).Read(), 2);
    EXPECT_EQ(keys::targetList(0).Read(), 3);
}

TEST_F(HalfFlightsTest, MissingCountsGiveAnEmptyRecordAndEntriesPastACountAreNotRead) {
    keys::orderList(0).Write(5);
    keys::startListCount.Write(1);
    keys::startList(0).Write(3);
    keys::startList(1).Write(4);
    HalfFlights& record = Launch();
    EXPECT_TRUE(record.PlaneOrder.empty());
    EXPECT_EQ(record.StartHalf, (std::vector<int>{3}));
}

}  // namespace
}  // namespace skyroutes::test
