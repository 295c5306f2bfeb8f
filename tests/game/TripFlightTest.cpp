// One trip in a small world: a fresh flight's duration and stored full time, the distance
// countdown, and the arrival that parks the plane, pays the card and grows the city bar.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/economy/PlaneMarket.h"
#include "game/flights/Fliyng.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/flights/PlaneController.h"
#include "game/frame/StoreKeys.h"
#include "WorldTestScene.h"

namespace skyroutes::test {
namespace {

class TripFlightTest : public WorldTest {
protected:
    void SetUp() override {
        engine::Resources::Register(PlaneMarket::ModelPath(1), [](engine::Node& root) {
            root.CreateChild("Body");
            root.AddComponent<PlaneController>().planeLevel = 1;
        });
        engine::Resources::Register("Plane", [](engine::Node& root) {
            ItemPlane& card = root.AddComponent<ItemPlane>();
            card.Starting = &root.CreateChild("Starting");
            card.Progress = &root.CreateChild("Progress");
            card.Money = &root.CreateChild("Money");
            card.Money->CreateChild("CoinStart");
        });
        engine::Resources::Register("flight", [](engine::Node& root) {
            Jet& jet = root.AddComponent<Jet>();
            engine::Node& holder = root.CreateChild("Body").CreateChild("Holder");
            holder.CreateChild("Display").CreateChild("Lights").SetActive(false);
            jet.phyics = &holder.CreateChild("Pivot");
            jet.jetTarget = &jet.phyics->CreateChild("Target");
            jet.jet = &root.CreateChild("Visible");
            root.CreateChild("Clock").AddComponent<Fliyng>();
        });
    }
    // The templates are registered globally, so they are taken out again before another test
    // registers its own.
    void TearDown() override { engine::Resources::UnregisterAll(); }

    void OpenWorld() {
        keys::airport.Write(3);
        // This is the speed that the flight time is worked out from: distance / 60 gives seconds.
        keys::sp(1).Write(60);
        Launch(4, 10);
        hud().buyPanel = &scene().CreateNode("BuyPanel");
        scene().CreateNode("Market").AddComponent<PlaneMarket>();
        for (int i = 0; i < 4; ++i) {
            AirPort& a = *world().AirportAt(i);
            // The anchors are left unturned, since these tests look at times, prices and the bar
            // and not at the route's angle.
            a.cityT = &a.GetNode().CreateChild("Anchor");
            a.planesArray = {"", "flight", "flight", "flight", "flight"};
        }
        app.Advance(0.1f, 0.02f);
        // LevelOne needs the money first, and the frames after it let the plane reach the first
        // airport, where the test expects to find it.
        GameManager::instance->money = 500;
        PlaneMarket::instance->LevelOne();
        app.Advance(0.2f, 0.02f);
    }
};

TEST_F(TripFlightTest, AFlightOfSixHundredKilometresAtSixtyLastsTenSecondsAndPaysTheCardOnLanding) {
    OpenWorld();
    AirPort& s = *world().AirportAt(0);
    AirPort& d = *world().AirportAt(2);
    ASSERT_TRUE(s.plane);
    s.SelectedPlane();
    const int price = d.airportPrice;
    // Written after SelectedPlane, so that nothing picking the plane does to the distance can
    // reach this flight. 600 / 60 gives the 10 seconds checked below.
    d.meters = 600.0f;
    d.LeavePlane(&s.GetNode(), &d);
    EXPECT_FLOAT_EQ(d.fakeTime, 10.0f);
    EXPECT_FLOAT_EQ(keys::maxtimeAirport(d.airportsNumber).Read(), 10.0f);
    EXPECT_EQ(keys::price(d.airportsNumber).Read(), price);
    EXPECT_TRUE(d.inFly);
    EXPECT_TRUE(s.empty);
    // Read after the departure, so the difference at the end holds only what the flight and its
    // landing add.
    const float barBefore = bar().value;

    // The clock stops at 9.9 and then at 10.2 seconds, just before and just after the landing at
    // 10.
    app.Advance(9.9f, 0.02f);
    EXPECT_TRUE(d.inFly);
    EXPECT_GT(d.meters, 0.0f);
    EXPECT_LT(d.meters, 10.0f);  // an exponential fall to a few kilometres, never 0

    app.Advance(0.3f, 0.02f);
    EXPECT_FALSE(d.inFly);
    EXPECT_EQ(d.buyOrder, 1);
    EXPECT_EQ(d.planeType, 1);
    EXPECT_EQ(keys::takemoney(1).Read(), price);
    // The bar has to grow by 1.05 - 0.6 = 0.45 in this small world.
    EXPECT_NEAR(bar().value - barBefore, 1.05f - 3.0f / 5.0f, 1e-5f);
}

TEST_F(TripFlightTest, AFlightBoundToAnAirportKeepsItsPriceWhenAnotherPlaneIsPicked) {
    OpenWorld();
    AirPort& s = *world().AirportAt(0);
    AirPort& d = *world().AirportAt(3);
    s.SelectedPlane();
    d.LeavePlane(&s.GetNode(), &d);
    // Taken after the departure, because these are the values the flight is bound to. The second
    // purchase and selection below must leave the price alone.
    const int boundPrice = d.airportPrice;
    const float boundMeters = d.meters;
    // More than enough for a second plane, so that there is another one to pick while the first is
    // still flying.
    GameManager::instance->money = 100000;
    PlaneMarket::instance->LevelOne();
    app.Advance(0.2f, 0.02f);
    world().AirportAt(0)->SelectedPlane();
    EXPECT_EQ(d.airportPrice, boundPrice);
    // The distance may have fallen during the 0.2 seconds that ran, so it is compared with an
    // upper limit, while the price must match exactly.
    EXPECT_LE(d.meters, boundMeters);  // only the flight's countdown moves it
}

}  // namespace
}  // namespace skyroutes::test
