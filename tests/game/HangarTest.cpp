// The hangar in a small world: a fresh plane's levels and costs, part purchases and their models,
// the highest level, the speed they give, plane switching, the plane's name, tiers and closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/HangarManager.h"
#include "game/economy/PilotAndHostes.h"
#include "game/economy/PlaneMarket.h"
#include "game/economy/PlanesUpgrade.h"
#include "game/economy/ScriptableUpgrade.h"
#include "game/economy/UpgradeModel.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/frame/StoreKeys.h"
#include "WorldTestScene.h"

namespace skyroutes::test {
namespace {

using engine::Node;
using engine::Ref;

// The tutorial at its hangar step, where the hangar may not close.
class HangarTutorialStandIn : public TutorialStandIn {
public:
    // A test raises this once the hangar is open; while it is true CloseHangar must change
    // nothing, and lowering it lets the same call succeed.
    bool onUp = false;
    bool IsOnUp() const override { return onUp; }
};

// Each test goes through Open, which launches the world, buys the planes and only then builds the
// hangar beside them. The helpers below read through HangarManager::instance, so they are usable
// only after Open has returned.
class HangarTest : public WorldTest {
protected:
    // The templates must be registered before Open, because buying a plane builds its model from
    // the path of its tier and its card from the card template. Each builder captures its tier by
    // value, since it runs long after the loop has ended.
    void SetUp() override {
        for (int tier = 1; tier <= 4; ++tier)
            engine::Resources::Register(PlaneMarket::ModelPath(tier), [tier](Node& root) {
                root.AddComponent<PlaneController>().planeLevel = tier;
            });
        engine::Resources::Register(PlaneController::kCardTemplate,
                                    [](Node& root) { root.AddComponent<ItemPlane>(); });
    }
    // The registrations are static and would outlive this test's application, so they are dropped
    // here before the next test registers its own.
    void TearDown() override { engine::Resources::UnregisterAll(); }

    // A world with `planes` tier-1 planes, the hangar built beside it and `money` to spend.
    HangarManager& Open(int planes, int money) {
        keys::airport.Write(4);
        Launch(6, 10);
        hud().buyPanel = &scene().CreateNode("BuyPanel");
        hud().upgradebutton = &scene().CreateNode("UpgradeButton");
        hud().worldbutton = &scene().CreateNode("WorldButton");
        PlaneMarket& market = scene().CreateNode("Market").AddComponent<PlaneMarket>();
        market.fourPrice = scene().CreateNode("FourPrice").AddComponent<engine::Text>();
        app.Advance(0.1f, 0.02f);
        // A large sum for the purchases in the loop, so that no plane is refused. It is
        // overwritten with the test's own amount afterwards, so what the planes cost never shows
        // in a test's sums.
        GameManager::instance->money = 1000000;
        for (int i = 0; i < planes; ++i) market.LevelOne();
        app.Advance(0.1f, 0.02f);
        GameManager::instance->money = money;
        // The hangar comes after the planes so that it gets one model and one record for each of
        // them. The short advance that follows lets the new components start before the test uses
        // them.
        BuildHangar(planes);
        app.Advance(0.05f, 0.02f);
        return *HangarManager::instance;
    }

    void BuildHangar(int planes) {
        Node& root = scene().CreateNode("HangarManager");
        HangarManager& hangar = root.AddComponent<HangarManager>();
        hangar.Hangar = root.CreateChild("Hangar");
        hangar._hangarPanel = root.CreateChild("HangarPanel");
        hangar._gamePanel = hud().GetNode();
        hangar._hangarCam = root.CreateChild("HangarCam");
        hangar.wingsP = root.CreateChild("WingsPoint");
        // Pointers to members let one loop give each of the twelve labels its own text node. A
        // label added to the manager has to be added here too, or it stays unset when the hangar
        // writes to it.
        for (auto label : {&HangarManager::wingPower, &HangarManager::enginePower, &HangarManager::chairPower,
                           &HangarManager::fuelPower, &HangarManager::staffPower, &HangarManager::wingMoney,
                           &HangarManager::engineMoney, &HangarManager::chairMoney, &HangarManager::fuelMoney,
                           &HangarManager::staffMoney, &HangarManager::PlaneText, &HangarManager::PlaneNameText})
            hangar.*label = root.CreateChild("Label").AddComponent<engine::Text>();
        hangar.engineBuy = root.CreateChild("EngineBuy").AddComponent<engine::Button>();
        hangar.grayAlphaMat = std::make_shared<engine::Material>("gray");
        hangar.greenAlphaMat = std::make_shared<engine::Material>("green");
        hangar.purpleAlphaMat = std::make_shared<engine::Material>("purple");
        // Planes are numbered from 1 in currentPlane, in this list and in the store keys, so entry
        // 0 is an empty filler. The hangar's own Planes list counts from 0: plane 1 has its record
        // at Upgrade[1] and its model at Planes[0].
        world().Upgrade.push_back(nullptr);
        for (int i = 0; i < planes; ++i) {
            hangar.Planes.emplace_back(BuildModel(*hangar.Hangar, i));
            world().Upgrade.push_back(std::make_shared<ScriptableUpgrade>());
        }
        // Hidden only after the models are in place, so they start when the hangar is first shown.
        // One test below relies on this by showing the node itself, ahead of OpenHangar.
        hangar.Hangar->SetActive(false);
    }

    static UpgradeModel& BuildModel(Node& hangar, int index) {
        Node& node = hangar.CreateChild("Plane" + std::to_string(index + 1));
        UpgradeModel& model = node.AddComponent<UpgradeModel>();
        node.AddComponent<PlanesUpgrade>();
        // Puts each part list under a group node of its own. This is what allows the staff group
        // to be hidden as a whole while its figures keep their own active flags.
        const auto fill = [&node](std::vector<Ref<Node>>& list, const char* name, int count) {
            Node& group = node.CreateChild(name);
            for (int i = 0; i < count; ++i) list.emplace_back(group.CreateChild(name + std::to_string(i)));
        };
        // The list sizes set which entries the tests can expect. Ten engines make index 9 the one
        // shown at the last level, and four bodies match the four tiers. Wings change at every
        // second level, so five of them cover more levels than their number suggests.
        fill(model.Wings, "Wing", 5);
        fill(model.Engines, "Engine", 10);
        fill(model.Chairs, "Chair", 5);
        fill(model.Fuels, "Fuel", 10);
        fill(model.Staffs, "Staff", 9);
        for (const Ref<Node>& figure : model.Staffs) {
            figure->AddComponent<engine::Animator>();
            figure->AddComponent<PilotAndHostes>();
        }
        fill(model.bodys, "Body", 4);
        model.shells.emplace_back(node.CreateChild("Shell").AddComponent<engine::MeshRenderer>(nullptr, nullptr));
        return model;
    }

    HangarManager& hangar() { return *HangarManager::instance; }
    // The model and the record both follow currentPlane, so after an arrow press these helpers
    // return those of the new plane. A reference kept from before still points at the old one.
    UpgradeModel& model() { return *hangar().Model(); }
    ScriptableUpgrade& record() { return *hangar().Record(); }
    // The index counts from 0, unlike currentPlane. Store keys for speed, income and range use the
    // card's saveNumber, so tests ask the card for it instead of assuming the index.
    ItemPlane& card(int index) { return *world().Planes[index]->GetComponent<PlaneController>()->Card(); }
    static std::string Text(const Ref<engine::Text>& label) { return label->GetText(); }

    // Which entries of a part list are shown.
    static std::vector<int> Shown(const std::vector<Ref<Node>>& list) {
        // Looks at each node's own active flag and not at its parents', so the staff figures are
        // still reported while their group is hidden.
        std::vector<int> shown;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

// With no money and nothing stored, what is shown comes entirely from the starting values. Level 1
// shows the first entry of a part list.
TEST_F(HangarTest, AFreshPlaneShowsLevelOneOfEveryPartAndTheStartingCosts) {
    HangarManager& h = Open(1, 0);
    h.OpenHangar();
    for (auto label : {&HangarManager::wingPower, &HangarManager::enginePower, &HangarManager::chairPower,
                       &HangarManager::fuelPower, &HangarManager::staffPower})
        EXPECT_EQ(Text(h.*label), "LEVEL 1");
    EXPECT_EQ(Text(h.wingMoney), "90");
    EXPECT_EQ(Text(h.engineMoney), "120");
    EXPECT_EQ(Text(h.chairMoney), "130");
    EXPECT_EQ(Text(h.fuelMoney), "120");
    EXPECT_EQ(Text(h.staffMoney), "125");
    EXPECT_EQ(Shown(model().Wings), std::vector<int>{0});
    EXPECT_EQ(Shown(model().Engines), std::vector<int>{0});
    EXPECT_EQ(Shown(model().Staffs), std::vector<int>{0});
    EXPECT_EQ(h.HangarActive, 1);
    EXPECT_EQ(keys::hangar.Read(), 1);
    EXPECT_EQ(keys::wingLevel(1).Read(), 0);  // loading writes nothing
}

// The stored wing level starts at 4 and the label shows it less 3, so 5 reads as LEVEL 2. The
// model shown is half the distance from 4, rounded down: levels 4 and 5 show wing 0, levels 6 and
// 7 show wing 1.
TEST_F(HangarTest, TheSecondWingPurchaseSwapsTheWingModelAndEachRaisesTheNextCost) {
    HangarManager& h = Open(1, 1000);
    h.OpenHangar();
    h.BuyWings();
    EXPECT_EQ(record().wingLevel, 5);
    EXPECT_EQ(Shown(model().Wings), std::vector<int>{0});
    EXPECT_EQ(GameManager::instance->money, 910);
    const int cost = record().wingMoney;
    // The first cost is 90 and a wing raise lies between 100 and 144, which gives 190 to 234. The
    // exact cost is random, so it is kept here and used to check the second charge.
    EXPECT_GE(cost, 190);
    EXPECT_LE(cost, 234);
    EXPECT_EQ(Text(h.wingPower), "LEVEL 2");
    EXPECT_EQ(Text(h.wingMoney), std::to_string(cost));
    h.BuyWings();
    EXPECT_EQ(record().wingLevel, 6);
    EXPECT_EQ(Shown(model().Wings), std::vector<int>{1});
    EXPECT_EQ(GameManager::instance->money, 910 - cost);
    EXPECT_EQ(keys::wingLevel(1).Read(), 6);
    EXPECT_EQ(keys::wingMoney(1).Read(), record().wingMoney);
}

// A purchase charges the part's cost and raises it by a whole number drawn from the part's own
// window, both ends included: with the generator seeded before each purchase, the raise is exactly
// that seed's draw from the window, so a window one too wide or too narrow shows.
TEST_F(HangarTest, EachPurchaseChargesTheCostAndRaisesItByTheSeedsDrawFromThePartsWindow) {
    // Thirty purchases follow and none may be refused for lack of money. No cost passes 130 + 5 *
    // 144 = 850, so a million is ample.
    HangarManager& h = Open(1, 1000000);
    h.OpenHangar();
    const struct {
        void (HangarManager::*buy)();
        int ScriptableUpgrade::*cost;
        int lowest, highest;  // the raise's window
    } parts[] = {
        {&HangarManager::BuyWings, &ScriptableUpgrade::wingMoney, 100, 144},
        {&HangarManager::BuyEngine, &ScriptableUpgrade::engineMoney, 100, 144},
        {&HangarManager::BuyChairs, &ScriptableUpgrade::chairMoney, 100, 139},
        {&HangarManager::BuyFuel, &ScriptableUpgrade::fuelMoney, 100, 134},
        {&HangarManager::BuyStaff, &ScriptableUpgrade::staffMoney, 100, 134},
    };
    for (const auto& part : parts) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            engine::Random::SetSeed(seed);
            // Range leaves out its upper end, hence the + 1: a window of 100 to 144 is drawn as
            // Range(100, 145).
            const int raise = engine::Random::Range(part.lowest, part.highest + 1);
            // Drawing the expected raise has moved the generator on, so it is seeded again to make
            // the purchase start from the same place. The raise must therefore be the first number
            // a purchase draws; any other draw ahead of it would fail this test.
            engine::Random::SetSeed(seed);
            const int cost = record().*part.cost;
            const int money = GameManager::instance->money;
            (h.*part.buy)();
            EXPECT_EQ(GameManager::instance->money, money - cost) << "seed " << seed;
            EXPECT_EQ(record().*part.cost, cost + raise) << "seed " << seed << ", window " << part.lowest << " to " << part.highest;
        }
    }
}

TEST_F(HangarTest, TheLastEngineLevelShowsMaxAndRefusesFurtherPurchases) {
    // Stored before Open so that the hangar loads the plane one level short of the last. The
    // purchase then takes 500 of the 5000, leaving 4500, and brings the level to 10, which shows
    // engine 9.
    keys::engineLevel(1).Write(9);
    keys::engineMoney(1).Write(500);
    HangarManager& h = Open(1, 5000);
    h.OpenHangar();
    h.BuyEngine();
    EXPECT_EQ(Text(h.enginePower), "MAX ");
    EXPECT_EQ(Text(h.engineMoney), "MAX");
    EXPECT_EQ(Shown(model().Engines), std::vector<int>{9});
    const int left = GameManager::instance->money;
    EXPECT_EQ(left, 4500);
    h.BuyEngine();
    EXPECT_EQ(GameManager::instance->money, left);
    EXPECT_EQ(keys::engineLevel(1).Read(), 10);
    // The button and the label are checked again after a frame, because the frame update must not
    // put a price back over MAX.
    app.Step(0.02f);
    EXPECT_TRUE(h.engineBuy->interactable);  // the money still covers the last cost
    EXPECT_EQ(Text(h.engineMoney), "MAX");
}

// The starting wing cost is 90. With 89 the level stays at 4; with exactly 90 it rises to 5 and
// the money ends at 0, so the comparison has to include equality.
TEST_F(HangarTest, MoneyEqualToTheCostBuysAndMoneyOneShortDoesNot) {
    HangarManager& h = Open(1, 89);
    h.OpenHangar();
    h.BuyWings();
    EXPECT_EQ(record().wingLevel, 4);
    GameManager::instance->money = 90;
    h.BuyWings();
    EXPECT_EQ(record().wingLevel, 5);
    EXPECT_EQ(GameManager::instance->money, 0);
}

TEST_F(HangarTest, TwoWingAndOneEngineUpgradesGiveSpeedSeventyNineInBothKeys) {
    HangarManager& h = Open(1, 100000);
    h.OpenHangar();
    h.BuyWings();
    h.BuyWings();
    h.BuyEngine();
    const int s = card(0).saveNumber;
    // The speed is stored twice, as a float and as a whole number, and the card holds a third
    // copy. All three must agree after a purchase.
    EXPECT_FLOAT_EQ(keys::planeSpeed(s).Read(), 79.0f);
    EXPECT_EQ(keys::sp(s).Read(), 79);
    EXPECT_EQ(card(0).speedCount, 79);
}

TEST_F(HangarTest, FirstIncomeAndRangeRaisesStartFromTheirStartingValues) {
    HangarManager& h = Open(1, 100000);
    h.OpenHangar();
    // The range is read before buying, since only the 700 that one fuel purchase adds is fixed
    // here. The stored income and range figures are checked as totals, which include their
    // starting values.
    const int range = card(0).pc->maxDistance;
    h.BuyChairs();
    h.BuyFuel();
    const int s = card(0).saveNumber;
    EXPECT_EQ(keys::in(s).Read(), 10);
    EXPECT_EQ(keys::di(s).Read(), 6);
    EXPECT_EQ(card(0).pc->maxDistance, range + 700);
}

TEST_F(HangarTest, AModelStartedBeforeItHadACardRaisesFromTheStoredSpeed) {
    HangarManager& h = Open(1, 100000);
    // Shows the node directly instead of through OpenHangar, so the model runs its start before
    // any card has been given to it.
    h.Hangar->SetActive(true);
    app.Step(0.02f);  // the model starts with no card yet
    // Written after the model has started, so a speed remembered from that moment would be wrong.
    // One wing purchase adds 8, and 71 + 8 gives the 79 expected below.
    keys::planeSpeed(card(0).saveNumber).Write(71.0f);
    h.OpenHangar();
    h.BuyWings();
    EXPECT_EQ(keys::sp(card(0).saveNumber).Read(), 79);
}

TEST_F(HangarTest, ReopeningAPlaneShowsTheModelsItsPurchasesShowed) {
    HangarManager& h = Open(1, 100000);
    h.OpenHangar();
    for (int i = 0; i < 3; ++i) h.BuyWings();
    for (int i = 0; i < 2; ++i) h.BuyStaff();
    h.BuyEngine();
    h.BuyChairs();
    h.BuyChairs();
    const std::vector<std::vector<int>> before{Shown(model().Wings), Shown(model().Staffs), Shown(model().Engines),
                                               Shown(model().Chairs), Shown(model().Fuels)};
    // The record in memory is reset once the hangar is closed, so reopening can only get the
    // levels from the store. Without the reset the test would pass even if nothing had been saved.
    h.CloseHangar();
    *h.Record() = ScriptableUpgrade{};
    h.OpenHangar();
    const std::vector<std::vector<int>> after{Shown(model().Wings), Shown(model().Staffs), Shown(model().Engines),
                                              Shown(model().Chairs), Shown(model().Fuels)};
    EXPECT_EQ(after, before);
    // Three wing purchases take the level from 4 to 7, which shows wing 1 alone. Staff add up
    // instead of replacing each other, so two purchases leave figures 0, 1 and 2 shown.
    EXPECT_EQ(after[0], std::vector<int>{1});
    EXPECT_EQ(after[1], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(record().wingLevel, 7);  // a reload never lifts stored levels
    EXPECT_EQ(Text(h.wingPower), "LEVEL 4");
}

TEST_F(HangarTest, AStaffPurchaseShowsTheGroupAndTheNewFigureGreets) {
    HangarManager& h = Open(1, 100000);
    h.OpenHangar();
    h.BuyStaff();
    // The greeting takes time, so a second passes before the triggers and the scale are read. The
    // order of the triggers matters: idle comes first, then Pick.
    app.Advance(1.0f, 0.02f);
    EXPECT_TRUE(model().StaffGroup()->ActiveSelf());
    EXPECT_EQ(Shown(model().Staffs), (std::vector<int>{0, 1}));
    const auto& fired = model().Staffs[1]->GetComponent<engine::Animator>()->FiredTriggers();
    EXPECT_EQ(fired, (std::vector<std::string>{"idle", "Pick"}));
    EXPECT_FLOAT_EQ(model().Staffs[1]->LocalScale().x, 0.9f);
    // Buying any part other than staff must put the group away again; wings stand for the others
    // here.
    h.BuyWings();
    EXPECT_FALSE(model().StaffGroup()->ActiveSelf());
}

TEST_F(HangarTest, ChairAndFuelPurchasesLeaveTheShellSeeThroughAndOthersOpaque) {
    struct Case {
        void (HangarManager::*buy)();
        float alpha;
    };
    HangarManager& h = Open(1, 100000);
    h.OpenHangar();
    // The order makes the alpha change direction between the first four purchases, so each of
    // those has to move the shell and cannot pass on what the last one left. The final pair checks
    // that an opaque shell stays opaque.
    for (const Case c : {Case{&HangarManager::BuyChairs, 0.2f}, Case{&HangarManager::BuyWings, 1.0f},
                         Case{&HangarManager::BuyFuel, 0.2f}, Case{&HangarManager::BuyEngine, 1.0f},
                         Case{&HangarManager::BuyStaff, 1.0f}}) {
        (h.*c.buy)();
        app.Advance(1.5f, 0.02f);
        EXPECT_NEAR(model().AlphaMat->color.a, c.alpha, 1e-4f);
    }
}

TEST_F(HangarTest, ArrowsWrapAroundTheWorldsPlanes) {
    struct Case {
        int planes, from;
        bool right;
        int to;
    };
    for (const Case c : {Case{1, 1, true, 1}, Case{1, 1, false, 1}, Case{3, 3, true, 1}, Case{3, 1, false, 3},
                         Case{3, 2, true, 3}}) {
        SCOPED_TRACE(std::to_string(c.planes) + " planes from " + std::to_string(c.from));
        // All cases share one application and store, so whatever the previous case saved is
        // removed before the next world is launched.
        engine::Store::Main().DeleteAll();
        // The previous case's hangar must not remain the instance, or Open could hand back the old
        // manager with the wrong number of planes.
        HangarManager::instance = nullptr;
        HangarManager& h = Open(c.planes, 0);
        h.currentPlane = c.from;
        h.OpenHangar();
        c.right ? h.RightArrow() : h.LeftArrow();
        EXPECT_EQ(h.currentPlane, c.to);
        // Long enough for the switch to finish, after which one model alone is active and its
        // scale has settled at 0.25. Arrow targets count from 1 and Planes from 0, hence c.to - 1.
        app.Advance(0.7f, 0.02f);
        for (int i = 0; i < c.planes; ++i) EXPECT_EQ(h.Planes[i]->GetNode().ActiveSelf(), i == c.to - 1);
        EXPECT_FLOAT_EQ(model().GetNode().LocalScale().x, 0.25f);
        EXPECT_EQ(Text(h.PlaneText), std::to_string(c.to) + "/" + std::to_string(c.planes));
    }
}

TEST_F(HangarTest, AFlyingPlaneIsNamedInFlightAndAParkedOneByItsCity) {
    HangarManager& h = Open(1, 0);
    h.OpenHangar();
    EXPECT_EQ(Text(h.PlaneNameText), card(0).air->cityName->GetText());
    card(0).air->inFly = true;
    // The flag is set directly on the plane, so PlaneName is called to write the label again from
    // it.
    h.PlaneName();
    EXPECT_EQ(Text(h.PlaneNameText), "IN FLIGHT");
}

TEST_F(HangarTest, TiersPickTheirBodyAndShellAndOtherTiersLeaveThemAsTheyWere) {
    HangarManager& h = Open(1, 0);
    h.OpenHangar();
    // Indexed by tier - 1. Tiers 1 and 3 share the gray shell, so the body has to be checked as
    // well to tell them apart.
    const std::vector<std::shared_ptr<engine::Material>> shells{h.grayAlphaMat, h.greenAlphaMat, h.grayAlphaMat,
                                                                h.purpleAlphaMat};
    for (int tier = 1; tier <= 4; ++tier) {
        model().planebodyLevel = tier;
        h.SwitchBodys();
        EXPECT_EQ(Shown(model().bodys), std::vector<int>{tier - 1});
        EXPECT_EQ(model().AlphaMat, shells[tier - 1]);
        for (const auto& shell : model().shells) EXPECT_EQ(shell->GetSharedMaterial(), shells[tier - 1]);
    }
    // Relies on the loop above having ended at tier 4: body 3 and the purple shell are what an
    // unknown tier must leave in place. Zero, one past the last tier and a negative number are
    // tried.
    for (int tier : {0, 5, -1}) {
        model().planebodyLevel = tier;
        h.SwitchBodys();
        EXPECT_EQ(Shown(model().bodys), std::vector<int>{3});
        EXPECT_EQ(model().AlphaMat, h.purpleAlphaMat);
    }
}

TEST_F(HangarTest, ClosingIsRefusedWhileTheTutorialHoldsTheHangarOpen) {
    HangarTutorialStandIn tutorial;
    HangarManager& h = Open(1, 0);
    h.OpenHangar();
    // Raised only after the hangar has opened, so that closing alone is put to the test. The
    // refused call must leave both the flag and the node as they were.
    tutorial.onUp = true;
    h.CloseHangar();
    EXPECT_EQ(h.HangarActive, 1);
    EXPECT_TRUE(h.Hangar->ActiveSelf());
    tutorial.onUp = false;
    h.CloseHangar();
    EXPECT_EQ(h.HangarActive, 0);
    EXPECT_EQ(keys::hangar.Read(), 0);
    EXPECT_FALSE(h.Hangar->ActiveSelf());
    EXPECT_TRUE(hud().upgradebutton->ActiveSelf());
}

TEST_F(HangarTest, OpeningWithNoPlaneInTheWorldKeepsTheHangarClosed) {
    // With no planes the model list is empty and the record list holds only its empty entry 0.
    // Opening has to stop before reaching for either, and a purchase made anyway must do nothing.
    HangarManager& h = Open(0, 0);
    h.OpenHangar();
    h.BuyWings();
    EXPECT_EQ(h.HangarActive, 0);
    EXPECT_EQ(keys::hangar.Read(), 0);
    EXPECT_FALSE(h.Hangar->ActiveSelf());
}

TEST_F(HangarTest, TheGameManagersRestartHookReachesTheHangar) {
    HangarManager& h = Open(1, 0);
    // An assertion that ends the test, because the next line calls through this pointer. The hook
    // is a base class pointer, so the game manager can open the hangar without knowing its full
    // type.
    ASSERT_EQ(RestartableHangar::current, &h);
    RestartableHangar::current->OpenHangar();
    EXPECT_EQ(h.GetHangarActive(), 1);
}

}  // namespace
}  // namespace skyroutes::test
