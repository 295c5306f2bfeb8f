// The plane market in a small world: tier prices and their rises, affordability and the plane limit.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/PlaneMarket.h"
#include "game/flights/PlaneController.h"
#include "game/frame/StoreKeys.h"
#include "WorldTestScene.h"

namespace skyroutes::test {
namespace {

class MarketTest : public WorldTest {
protected:
    void SetUp() override {
        for (int tier = 1; tier <= 4; ++tier)
            engine::Resources::Register(PlaneMarket::ModelPath(tier), [tier](engine::Node& root) {
                root.AddComponent<PlaneController>().planeLevel = tier;
            });
    }
    void TearDown() override { engine::Resources::UnregisterAll(); }

    // A world of `airports` with cities 0 to `unlocked` open, the market loaded and `money` to spend.
    PlaneMarket& Open(int airports, int unlocked, int money) {
        keys::airport.Write(unlocked);
        Launch(airports, 10);
        hud().buyPanel = &scene().CreateNode("BuyPanel");
        PlaneMarket& market = scene().CreateNode("Market").AddComponent<PlaneMarket>();
        market.fourPrice = scene().CreateNode("FourPrice").AddComponent<engine::Text>();
        app.Advance(0.1f, 0.02f);
        GameManager::instance->money = money;
        return market;
    }
};

TEST_F(MarketTest, TheFirstTierOnePlaneCostsFiveHundredAndLeavesThePriceAsItIs) {
    PlaneMarket& market = Open(4, 3, 500);
    market.LevelOne();
    EXPECT_EQ(GameManager::instance->money, 0);
    EXPECT_EQ(world().Planes.size(), 1u);
    EXPECT_FLOAT_EQ(market.priceOne, 500.0f);
    EXPECT_FLOAT_EQ(keys::priceOne.Read(), 500.0f);
    GameManager::instance->money = 500;
    market.LevelOne();
    EXPECT_FLOAT_EQ(market.priceOne, 1500.0f);
}

TEST_F(MarketTest, TopTierPricesRiseByAQuarterAndChargeTheWholePart) {
    PlaneMarket& market = Open(5, 4, 20000);
    market.LevelFour();
    market.LevelFour();
    EXPECT_FLOAT_EQ(market.priceFour, 7812.5f);
    EXPECT_EQ(GameManager::instance->money, 20000 - 5000 - 6250);
    app.Step(0.02f);
    EXPECT_EQ(market.fourPrice->GetText(), "7813");
    GameManager::instance->money = 7812;
    market.LevelFour();
    EXPECT_EQ(world().Planes.size(), 2u);  // 7812 is short of 7812.5
    GameManager::instance->money = 7813;
    market.LevelFour();
    EXPECT_EQ(GameManager::instance->money, 1);
    EXPECT_FLOAT_EQ(keys::priceFour.Read(), 7812.5f * 1.25f);
}

// The buttons follow the rule the purchase itself applies, fraction of the price included.
TEST_F(MarketTest, ABuyButtonCanBeUsedExactlyWhileTheMoneyCoversItsTiersPrice) {
    PlaneMarket& market = Open(5, 4, 0);
    engine::Button* buttons[] = {&scene().CreateNode("Buy1").AddComponent<engine::Button>(),
                                 &scene().CreateNode("Buy4").AddComponent<engine::Button>()};
    market.oneBuy = buttons[0];
    market.fourBuy = buttons[1];
    market.priceFour = 7812.5f;
    const struct {
        int money;
        bool tierOne, tierFour;
    } cases[] = {{499, false, false}, {500, true, false}, {7812, true, false}, {7813, true, true}};
    for (const auto& c : cases) {
        GameManager::instance->money = c.money;
        app.Step(0.02f);
        EXPECT_EQ(buttons[0]->interactable, c.tierOne) << c.money;
        EXPECT_EQ(buttons[1]->interactable, c.tierFour) << c.money;
    }
}

// The buttons refuse exactly while a purchase would do nothing, and their caption says why: room
// in the world first, since money would not help.
TEST_F(MarketTest, ABuyButtonSaysWhyItCannotBeUsedWhileThatHolds) {
    PlaneMarket& market = Open(4, 2, 0);
    engine::Button& buy = scene().CreateNode("Buy1").AddComponent<engine::Button>();
    engine::Node& mark = scene().CreateNode("Refusal");
    engine::Text& caption = mark.AddComponent<engine::Text>();
    buy.disabledMark = mark;
    market.oneBuy = buy;
    using Refusal = PlaneMarket::Refusal;
    const struct {
        int money;
        bool busyAirports;  // both open airports without a plane await a flight
        int planes;         // bought before the check
        Refusal refusal;
    } cases[] = {{499, false, 0, Refusal::NotEnoughMoney},
                 {100000, false, 0, Refusal::None},
                 {100000, true, 0, Refusal::NoFreeAirport},
                 {0, true, 0, Refusal::NoFreeAirport},
                 {100000, false, 2, Refusal::FleetFull},
                 {0, false, 2, Refusal::FleetFull}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        GameManager::instance->money = 100000;
        while (static_cast<int>(world().Planes.size()) < c.planes) market.LevelTwo();
        for (int index = 0; index <= 2; ++index)
            if (!world().AirportAt(index)->plane) world().AirportAt(index)->inFly = c.busyAirports;
        GameManager::instance->money = c.money;
        app.Step(0.02f);
        EXPECT_EQ(market.RefusalOf(1), c.refusal);
        EXPECT_EQ(buy.interactable, c.refusal == Refusal::None);
        if (c.refusal != Refusal::None) {
            EXPECT_EQ(caption.GetText(), PlaneMarket::CaptionOf(c.refusal));
        }
        const std::size_t planes = world().Planes.size();
        market.LevelOne();
        EXPECT_EQ(world().Planes.size(), planes + (c.refusal == Refusal::None ? 1u : 0u));
        EXPECT_EQ(GameManager::instance->money, c.refusal == Refusal::None ? c.money - 500 : c.money);
        for (int index = 0; index <= 2; ++index) world().AirportAt(index)->inFly = false;
    }
}

// Each tier's stored price is its own: every tier is bought at the price stored under its key and
// only that key is raised, so a price read from or written to another tier's key shows.
TEST_F(MarketTest, EveryTierIsChargedThePriceStoredUnderItsOwnKeyAndRaisesOnlyThatKey) {
    const struct {
        void (PlaneMarket::*buy)();
        const engine::StoreKey<float>* key;
        float stored;
        float raised;
    } tiers[] = {
        {&PlaneMarket::LevelOne, &keys::priceOne, 1100.0f, 2100.0f},
        {&PlaneMarket::LevelTwo, &keys::priceTwo, 2700.0f, 3700.0f},
        {&PlaneMarket::LevelThree, &keys::priceThree, 3900.0f, 4900.0f},
        {&PlaneMarket::LevelFour, &keys::priceFour, 6000.0f, 7500.0f},
    };
    for (const auto& tier : tiers) tier.key->Write(tier.stored);
    PlaneMarket& market = Open(6, 5, 100000);
    market.LevelOne();  // the world's first plane: tier 1 keeps its price once
    int money = 100000 - 1100;
    ASSERT_EQ(GameManager::instance->money, money);
    for (const auto& tier : tiers) {
        (market.*tier.buy)();
        money -= static_cast<int>(tier.stored);
        EXPECT_EQ(GameManager::instance->money, money) << tier.key->name;
        for (const auto& other : tiers)
            EXPECT_FLOAT_EQ(other.key->Read(), &other <= &tier ? other.raised : other.stored)
                << other.key->name << " after buying by " << tier.key->name;
    }
    EXPECT_EQ(world().Planes.size(), 5u);
}

TEST_F(MarketTest, NoPlaneIsBoughtOnceTheWorldHoldsOneFewerThanItsOpenCities) {
    PlaneMarket& market = Open(4, 1, 100000);
    market.LevelTwo();
    market.LevelTwo();
    EXPECT_EQ(world().Planes.size(), 1u);
    EXPECT_EQ(GameManager::instance->money, 100000 - 2500);
    EXPECT_FLOAT_EQ(market.priceTwo, 3500.0f);
}

TEST_F(MarketTest, ANewPlaneParksAtTheFirstFreeAirportWithTheNextPurchaseNumber) {
    PlaneMarket& market = Open(4, 3, 100000);
    world().AirportAt(0)->inFly = true;
    market.LevelThree();
    const AirPort& parked = *world().AirportAt(1);
    ASSERT_TRUE(parked.plane);
    EXPECT_EQ(parked.buyOrder, 1);
    EXPECT_EQ(parked.planeType, 3);
    EXPECT_FALSE(parked.empty);
    EXPECT_EQ(parked.plane->GetComponent<PlaneController>()->savemoney, 1);
}

// Every open airport is busy (one awaits a flight, one sends a plane off): the next city is still
// locked, so nothing is bought and no plane is parked out of sight there.
TEST_F(MarketTest, NoPlaneIsParkedAtACityThatIsStillLocked) {
    PlaneMarket& market = Open(4, 2, 100000);
    world().AirportAt(0)->inFly = true;
    market.LevelOne();
    world().AirportAt(2)->inFly = true;
    market.LevelOne();
    EXPECT_EQ(world().Planes.size(), 1u);
    EXPECT_FALSE(world().AirportAt(3)->plane);
    EXPECT_EQ(GameManager::instance->money, 100000 - 500);
}

}  // namespace
}  // namespace skyroutes::test
