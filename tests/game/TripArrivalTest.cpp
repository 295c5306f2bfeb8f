// Trips in a small world with stand-in templates: the range limit of the destination list, the
// progress bar of a flight, a resumed flight's starting point and landing, and a flight that
// landed while the app was away.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/TrailRenderer.h"
#include "game/economy/PlaneMarket.h"
#include "game/flights/CityScroll.h"
#include "game/flights/Fliyng.h"
#include "game/flights/ItemButton.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/flights/PlaneController.h"
#include "game/frame/StoreKeys.h"
#include "WorldTestScene.h"

namespace skyroutes::test {
namespace {

// A rotation and its negated quaternion are the same turn, so the sign of the dot product is
// dropped. Rounding can push it just above 1, where acos gives NaN, hence the min. The result is
// in radians, but the test below only uses a ratio of two such angles.
float AngleBetween(engine::Quat a, engine::Quat b) { return 2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))); }

class TripArrivalTest : public WorldTest {
protected:
    void SetUp() override {
        engine::Resources::Register(PlaneMarket::ModelPath(1), [](engine::Node& root) {
            root.CreateChild("Body");
            PlaneController& pc = root.AddComponent<PlaneController>();
            pc.planeLevel = 1;
            pc.maxDistance = 2100;  // 5600 once the card adds the five default distance levels
        });
        engine::Resources::Register("Plane", [](engine::Node& root) {
            ItemPlane& card = root.AddComponent<ItemPlane>();
            card.Starting = &root.CreateChild("Starting");
            card.Progress = &root.CreateChild("Progress");
            card.Money = &root.CreateChild("Money");
            card.Money->CreateChild("CoinStart");
        });
        engine::Resources::Register("parent", [](engine::Node& root) {
            ItemButton& row = root.AddComponent<ItemButton>();
            row.name = root.CreateChild("Name").AddComponent<engine::Text>();
        });
        engine::Resources::Register("flight", [](engine::Node& root) { BuildRoute(root); });
        engine::Resources::Register("line", [](engine::Node& root) {
            BuildRoute(root).lineDrawer = true;
            root.CreateChild("Trail").AddComponent<engine::TrailRenderer>();
        });
    }
    void TearDown() override { engine::Resources::UnregisterAll(); }

    // Both route templates are built here. The Jet is returned so that the "line" template can
    // switch on lineDrawer and add its trail to the same layout.
    static Jet& BuildRoute(engine::Node& root) {
        Jet& jet = root.AddComponent<Jet>();
        engine::Node& holder = root.CreateChild("Body").CreateChild("Holder");
        holder.CreateChild("Display");
        jet.phyics = &holder.CreateChild("Pivot");
        jet.jetTarget = &jet.phyics->CreateChild("Target");
        // The target sits 5 units off the pivot, so turning the pivot carries it along an arc
        // instead of leaving it in place.
        jet.jetTarget->SetLocalPosition({0.0f, 5.0f, 0.0f});
        jet.jet = &root.CreateChild("Visible");
        root.CreateChild("Clock").AddComponent<Fliyng>();
        return jet;
    }

    // Four open airports whose route anchors face 30 degrees apart; one plane parked at the first.
    void OpenWorld() {
        // The stored values are written before Launch, so they are already there when the scene
        // starts.
        keys::airport.Write(3);
        keys::sp(1).Write(60);
        Launch(4, 10);
        hud().buyPanel = &scene().CreateNode("BuyPanel");
        scene().CreateNode("Market").AddComponent<PlaneMarket>();
        CityScroll& list = scene().CreateNode("List").AddComponent<CityScroll>();
        list.content = &list.GetNode().CreateChild("Rows");
        world().scroll = list;
        for (int i = 0; i < 4; ++i) {
            AirPort& a = *world().AirportAt(i);
            a.cityT = &a.GetNode().CreateChild("Anchor");
            // Airport i faces 30 * i degrees: the first one faces 0 and the one at index 2 faces
            // 60, which gives the resumed flight a real arc to be measured on.
            a.cityT->SetLocalRotation(engine::AngleAxis(30.0f * static_cast<float>(i), engine::kRight));
            a.planesArray = {"", "flight"};
            a.linePrefab = "line";
        }
        app.Advance(0.1f, 0.02f);
        // The money is in place before LevelOne, which brings the level 1 plane to the first
        // airport. The frames that follow let it park and get its card before the controller is
        // read.
        GameManager::instance->money = 500;
        PlaneMarket::instance->LevelOne();
        app.Advance(0.2f, 0.02f);
        model = s().ParkedController();
        // ASSERT_TRUE needs a function that returns void, so the controller is kept in a member
        // instead of being returned.
        ASSERT_TRUE(model && model->Card());
    }
    AirPort& s() { return *world().AirportAt(0); }
    AirPort& d() { return *world().AirportAt(2); }
    PlaneController& pc() { return *model; }
    ItemPlane& card() { return *model->Card(); }

    // The trip S to D resumed at launch with `left` seconds of `full` left and `away` seconds away.
    void Resume(float full, float left, float away) {
        // The times are set before the two restart calls, so the trip is rebuilt from them and not
        // from what the airport held before.
        d().MaxTimeAtOtherAirport = full;
        d().fakeTime = left;
        world().fakePassedTime = away;
        s().SelecetRestart(pc());
        d().RestartLeavePlane(s(), d(), pc(), 1);
    }

    // Filled by OpenWorld. pc() and card() dereference it, so a test has to open the world first.
    engine::Ref<PlaneController> model;
};

TEST_F(TripArrivalTest, ADestinationAtTheEdgeOfThePlanesRangeIsListedAndOneKilometreFurtherIsNot) {
    OpenWorld();
    // The template's 2100 plus 3500 from the five default levels. The cases below are chosen
    // around this edge, so a change to either number has to move them too.
    ASSERT_EQ(pc().maxDistance, 5600);
    const struct {
        float meters;
        bool listed;
    } cases[] = {{5599.0f, true}, {5600.0f, true}, {5601.0f, false}};
    for (const auto& c : cases) {
        for (int i = 1; i <= 3; ++i) world().AirportAt(i)->meters = c.meters;
        // The old rows are cleared and a frame is run before the list is filled again, so the
        // count below covers one spawn only. A destination out of range still has its row, only
        // switched off.
        world().scroll->Clear();
        app.Step(0.02f);
        world().scroll->Spawn(world().levelCount, pc(), card());
        engine::Node& rows = *world().scroll->content;
        ASSERT_EQ(rows.ChildCount(), 4u);  // newest first; the last row is S itself
        for (std::size_t r = 0; r < 3; ++r)
            EXPECT_EQ(rows.Child(r)->ActiveSelf(), c.listed) << c.meters << " km, row " << r;
    }
}

TEST_F(TripArrivalTest, TheBarOfAHundredSecondFlightReadsOneHalfAfterFiftySeconds) {
    OpenWorld();
    s().SelectedPlane();
    // At speed 60 a distance of 6000 takes 6000 / 60 = 100 seconds. It is beyond the range of
    // 5600, so the row is not listed and StartGo is called on it directly.
    d().meters = 6000.0f;
    world().scroll->Spawn(world().levelCount, pc(), card());
    // Rows are newest first, for airports 3, 2, 1, 0, so child 1 belongs to the airport at index
    // 2.
    ItemButton* row = world().scroll->content->Child(1)->GetComponent<ItemButton>();
    ASSERT_EQ(row->air.Get(), &d());
    row->StartGo();
    app.Advance(50.0f, 0.02f);
    EXPECT_NEAR(card().sliderValue, 0.5f, 0.01f);
    EXPECT_NEAR(keys::slider(1).Read(), card().sliderValue, 1e-6f);
}

TEST_F(TripArrivalTest, AResumedFlightStartsSixtyFivePercentAlongAndLandsSeventySecondsLater) {
    OpenWorld();
    // Of 200 seconds 100 were flown before the app closed and 30 more while it was away: (100 +
    // 30) / 200 = 0.65 of the way, with 100 - 30 = 70 seconds left.
    Resume(200.0f, 100.0f, 30.0f);
    Jet& flight = *world().lastJet;
    const float whole = AngleBetween(s().cityT->Rotation(), d().cityT->Rotation());
    EXPECT_NEAR(AngleBetween(s().cityT->Rotation(), flight.phyics->Rotation()) / whole, 0.65f, 0.01f);
    EXPECT_FLOAT_EQ(d().fakeTime, 70.0f);
    // The two advances end at 69.8 and 70.2 seconds, one on each side of the landing.
    app.Advance(69.8f, 0.02f);
    EXPECT_TRUE(d().inFly);
    app.Advance(0.4f, 0.02f);
    EXPECT_FALSE(d().inFly);
    EXPECT_FALSE(d().line);  // a resumed arrival takes its line away
    EXPECT_EQ(card().takeMoney, d().airportPrice);
}

TEST_F(TripArrivalTest, AFlightThatLandedWhileAwayPaysAtOnceAndKeepsTheBarAndALineWithItsTrailOff) {
    OpenWorld();
    // The bar and the uncollected money get values of their own first, so that the test can tell a
    // kept value from a reset one and an added payment from an overwritten one.
    card().sliderValue = 0.3f;
    card().takeMoney = 40;
    d().airportPrice = 250;
    // Only 20 seconds were left and 30 have passed, so the landing is already 10 seconds old at
    // launch.
    Resume(200.0f, 20.0f, 30.0f);
    app.Advance(0.1f, 0.02f);
    EXPECT_FALSE(d().inFly);
    EXPECT_TRUE(card().Money->ActiveSelf());
    // The 250 of this trip is added to the 40 still waiting on the card.
    EXPECT_EQ(card().takeMoney, 290);
    EXPECT_EQ(keys::takemoney(1).Read(), 290);
    EXPECT_FLOAT_EQ(card().sliderValue, 0.3f);
    ASSERT_TRUE(d().line);
    EXPECT_FALSE(d().line->GetComponentInChildren<engine::TrailRenderer>(true)->Enabled());
}

}  // namespace
}  // namespace skyroutes::test
