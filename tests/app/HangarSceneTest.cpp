// The real scene "Game" with its hangar: a bought plane upgraded through the hangar's buttons, the
// hangar closed and the scene relaunched with the levels and the plane's speed kept, part models
// that a player can tell apart, the whole plane in view above the rows on phones held either way,
// and a purchase that shows on the model.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/HangarManager.h"
#include "game/economy/ScriptableUpgrade.h"
#include "game/economy/UpgradeModel.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/world/LevelContainer.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

// Base of the hangar tests. They play through the real buttons with Click and then read the result
// from the hangar manager, the plane's card or the store.
class HangarScene : public test::GameTest {
protected:
    HangarScene() {
        RegisterTemplates();
        // The store is filled before Load because the scene takes its values from it when it
        // starts. A test that writes other keys later has to call Load again for them to count.
        keys::money.Write(2000);
        keys::tuto.Write(1);  // past the guided tutorial: the upgrade button is shown
        Launcher::RegisterScenes(app);
        Load();
    }
    // The constructor registers the templates outside the scene, so they are taken out again
    // before the next test registers its own.
    ~HangarScene() override { engine::Resources::UnregisterAll(); }

    // Also serves as a relaunch: the scene is built anew while the store keeps its values.
    // Pointers into the old scene must not be used afterwards, so the tests ask for the card and
    // the manager again.
    void Load() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);
    }
    // Presses the first active and enabled button bound to the handler, searching the scene's
    // roots in order. When several buttons share a handler, as in a list of destinations, only
    // that first one is pressed. A failed check here ends Click but not the calling test, which
    // runs on to its next line.
    void Click(const std::string& handler) {
        std::vector<engine::Button*> all;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(all);
        for (engine::Button* button : all)
            for (const std::string& name : button->HandlerNames())
                if (name == handler && button->IsActiveAndEnabled()) {
                    ASSERT_TRUE(button->Click()) << handler;
                    // Ten steps, so that what the press set off has run before the next press or
                    // check.
                    app.Advance(0.1, 0.01f);
                    return;
                }
        FAIL() << "no active button bound to " << handler;
    }
    // Gives the first card found, or null while no plane is owned. With two planes this does not
    // tell which one it belongs to, so the two-plane test goes through the PlaneController
    // instead.
    ItemPlane* Card() {
        std::vector<ItemPlane*> cards;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(cards);
        return cards.empty() ? nullptr : cards.front();
    }
    // Fetched on each call and not stored, as Load replaces the scene that holds the manager.
    HangarManager& hangar() { return *HangarManager::instance; }
};

TEST_F(HangarScene, AnUpgradeBoughtInTheHangarSurvivesARelaunch) {
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    Click("HangarManager.OpenHangar");
    ASSERT_EQ(hangar().HangarActive, 1);
    EXPECT_EQ(hangar().wingPower->GetText(), "LEVEL 1");
    Click("HangarManager.BuyWings");
    EXPECT_EQ(hangar().wingPower->GetText(), "LEVEL 2");
    // The plane costs 500 and the first wing upgrade 90, which leaves 1410.
    EXPECT_EQ(GameManager::instance->money, 2000 - 500 - 90);
    Click("HangarManager.CloseHangar");
    EXPECT_EQ(keys::hangar.Read(), 0);
    Load();
    app.Advance(0.5, 0.01f);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->speedCount, 63);
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(hangar().wingPower->GetText(), "LEVEL 2");
    // The record counts levels differently from the label: a wingLevel of 5 is what the panel
    // shows as LEVEL 2.
    EXPECT_EQ(hangar().Record()->wingLevel, 5);
}

// The card stays bound to the airport the plane left, which has no flight bound to it: the hangar
// must still see that the plane is in the air.
TEST_F(HangarScene, APlaneInTheAirIsNamedInFlightAndOnceLandedByTheCityItLandedAt) {
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    // A copy of the text, so it still names the starting city after the card has moved on to
    // another airport.
    const std::string home = Card()->air->cityName->GetText();
    Click("ItemPlane.StartLocations");
    // Takes the first destination on offer. The test does not fix which city that is; it only
    // compares names with the starting one.
    Click("ItemButton.StartGo");
    Click("HangarManager.OpenHangar");
    ASSERT_EQ(hangar().HangarActive, 1);
    EXPECT_EQ(hangar().PlaneNameText->GetText(), "IN FLIGHT");
    Click("HangarManager.CloseHangar");
    // Waits at most 600 times 0.5 s, that is 300 s of game time, and stops as soon as the card
    // names another city.
    for (int i = 0; i < 600 && Card()->air->cityName->GetText() == home; ++i) app.Advance(0.5, 0.02f);
    // Tells a trip that ran out of time from one that landed; without it the last comparison could
    // pass with the plane still bound to its home city.
    ASSERT_NE(Card()->air->cityName->GetText(), home) << "the trip never landed";
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(hangar().PlaneNameText->GetText(), Card()->air->cityName->GetText());
}

TEST_F(HangarScene, ARestartWithTheHangarOpenReopensIt) {
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    Click("HangarManager.OpenHangar");
    // Asks for the restart directly; the second that follows gives the scene time to load again
    // and the hangar time to reopen.
    GameManager::instance->RestartSceneHangar();
    app.Advance(1.0, 0.01f);
    EXPECT_EQ(hangar().HangarActive, 1);
    // The flag alone could be restored with nothing on view, so the hangar's node and its panel
    // are checked as well.
    EXPECT_TRUE(hangar().Hangar->ActiveSelf());
    EXPECT_TRUE(hangar()._hangarPanel->ActiveSelf());
}

TEST_F(HangarScene, EveryPartModelOfAPlaneLooksDifferentFromItsNeighbours) {
    ASSERT_FALSE(hangar().Planes.empty());
    // Builds the model without buying a plane. Planes are numbered from 1 here, while the list
    // starts at 0, so plane 1 is Planes.front().
    hangar().EnsureModel(1);
    ASSERT_TRUE(hangar().Planes.front());
    const UpgradeModel& model = *hangar().Planes.front();
    for (const auto* list : {&model.Wings, &model.Engines, &model.Chairs, &model.Fuels, &model.Staffs}) {
        // Collects each part's colour as text. Two parts of the same colour fall together in the
        // set, so five wings with one repeat give 4 looks and fail against a list of 5. This
        // compares every pair in the list, not just neighbours.
        std::set<std::string> looks;
        for (const auto& part : *list) {
            const auto* renderer = part->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            const engine::Color c = renderer->GetSharedMaterial()->color;
            looks.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        }
        EXPECT_EQ(looks.size(), list->size());
    }
    EXPECT_EQ(model.Wings.size(), 5u);
    EXPECT_EQ(model.Engines.size(), 10u);
    EXPECT_EQ(model.Chairs.size(), 5u);
    EXPECT_EQ(model.Fuels.size(), 10u);
    EXPECT_EQ(model.Staffs.size(), 9u);
    EXPECT_EQ(model.bodys.size(), 4u);
}

}  // namespace

namespace {

TEST_F(HangarScene, APlanesModelIsMadeWhenTheHangarFirstShowsItAndRaisesThatPlane) {
    keys::airport.Write(3);  // room for a second plane
    keys::money.Write(100000);
    // The constructor has already loaded the scene with the smaller sum, so it is loaded again to
    // pick up the new room and money.
    Load();
    for (int bought = 0; bought < 2; ++bought) {
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
    }
    app.Advance(0.5, 0.01f);
    const auto& world = LevelContainer::instance->Planes;
    ASSERT_EQ(world.size(), 2u);
    EXPECT_FALSE(hangar().Planes[0]) << "no model before the hangar opens";
    Click("HangarManager.OpenHangar");
    ASSERT_TRUE(hangar().Planes[0]);
    // Opening the hangar builds the model of the plane it shows and no other; the second is built
    // when the arrow first leads to it.
    EXPECT_FALSE(hangar().Planes[1]);
    Click("HangarManager.RightArrow");
    ASSERT_TRUE(hangar().Planes[1]);
    app.Advance(1.0, 0.01f);
    EXPECT_TRUE(hangar().Planes[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(hangar().Planes[0]->GetNode().ActiveSelf());
    // Each card is reached through its own plane, so the speeds below are certain to belong to the
    // first and the second plane.
    ItemPlane* first = world[0]->GetComponent<PlaneController>()->Card();
    ItemPlane* second = world[1]->GetComponent<PlaneController>()->Card();
    // Taken before the purchase. The hangar is showing the second plane, so only that one may
    // become faster.
    const int firstSpeed = first->speedCount, secondSpeed = second->speedCount;
    Click("HangarManager.BuyWings");
    EXPECT_GT(second->speedCount, secondSpeed);
    EXPECT_EQ(first->speedCount, firstSpeed);
}

}  // namespace

namespace {

TEST_F(HangarScene, BeforeAnyPlaneThePanelShowsTheFirstLevelsAndPricesNotAnEmptyRecord) {
    const HangarManager& h = hangar();
    for (const auto* label : {&h.wingPower, &h.enginePower, &h.chairPower, &h.fuelPower, &h.staffPower})
        EXPECT_EQ((*label)->GetText(), "LEVEL 1");
    // std::stoi throws when a label does not begin with a number, so an empty price fails the test
    // as well.
    for (const auto* label : {&h.wingMoney, &h.engineMoney, &h.chairMoney, &h.fuelMoney, &h.staffMoney})
        EXPECT_GT(std::stoi((*label)->GetText()), 0) << "a first price";
}

}  // namespace

// The arrows lead to another plane, so they show only while there is one; a part at its highest
// level keeps its button but covers it with a mark that reads as done.
TEST_F(HangarScene, TheArrowsShowOnlyWithASecondPlaneAndAFullyUpgradedPartIsMarkedDone) {
    keys::airport.Write(2);
    // Writes the top wing level for plane 1 before that plane is bought, which saves buying each
    // level in turn. The purchase below must leave the stored level as it is.
    keys::wingLevel(1).Write(ScriptableUpgrade::kHighestWingLevel);
    Load();
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    // Can be kept to the end of the test, because the scene is not loaded again after this point.
    Node& panel = *hangar()._hangarPanel;
    Click("HangarManager.OpenHangar");
    ASSERT_EQ(hangar().HangarActive, 1);
    EXPECT_FALSE(panel.Find("Left")->ActiveSelf());
    EXPECT_FALSE(panel.Find("Right")->ActiveSelf());
    EXPECT_EQ(hangar().wingMoney->GetText(), HangarManager::kMaxCost);
    // ActiveInHierarchy also takes the parents into account, so the mark must really be on view in
    // the open panel. The engine's mark must stay hidden, as only the wings are at their top
    // level.
    EXPECT_TRUE(panel.Find("Wings/Buy/Maxed")->ActiveInHierarchy());
    EXPECT_FALSE(panel.Find("Engine/Buy/Maxed")->ActiveInHierarchy());
    Click("HangarManager.CloseHangar");
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    Click("HangarManager.OpenHangar");
    EXPECT_TRUE(panel.Find("Left")->ActiveSelf());
    EXPECT_TRUE(panel.Find("Right")->ActiveSelf());
}

namespace {

// Indexed by tier - 1: tier 1 uses the first entry.
const char* const kBuyTier[] = {"PlaneMarket.LevelOne", "PlaneMarket.LevelTwo", "PlaneMarket.LevelThree",
                                "PlaneMarket.LevelFour"};

// Adds what the view tests need: money for any tier, a change of screen size, and the plane's
// reach on the screen in pixels, which can be compared with the panel's nodes from OnScreen.
class HangarView : public HangarScene {
protected:
    HangarView() { GameManager::instance->AddMoney(100000); }
    // The screen size is shared state that outlives the scene, so the default is put back for the
    // tests that follow.
    ~HangarView() override { ShowOn(engine::Screen::kDefaultSize); }

    // The size is held both by the UI's Screen and by the render world. Both have to change
    // together, or the panel and the camera's picture would be measured against different screens.
    static void ShowOn(engine::Vec2 screen) {
        engine::Screen::SetSize(screen);
        engine::RenderWorld::Current().SetScreenSize(screen);
    }
    // Takes a tier from 1 to 4 and is meant for a scene without planes, as it expects exactly one
    // afterwards. The market opens at tier 1, so tier 3 needs two presses of the right arrow
    // before kBuyTier[2] is pressed.
    void BuyAndOpen(int tier) {
        Click("ProgressRunning.AddPlane");
        for (int step = 1; step < tier; ++step) Click("PlaneMarket.RightArrow");
        Click(kBuyTier[tier - 1]);
        app.Advance(0.5, 0.01f);
        ASSERT_EQ(LevelContainer::instance->Planes.size(), 1u) << "tier " << tier << " bought";
        Click("HangarManager.OpenHangar");
        app.Advance(1.5, 0.01f);  // the camera settles at home
    }
    // The drawn parts of the plane shown: its body and the wings and engines of its levels.
    std::vector<const engine::MeshRenderer*> PlaneParts() {
        // The hangar must be showing a plane, as its model is dereferenced here. Parts of other
        // levels are inactive and are left out by the check below.
        const UpgradeModel& model = *hangar().Model();
        std::vector<const engine::MeshRenderer*> parts;
        for (const auto* list : {&model.bodys, &model.Wings, &model.Engines})
            for (const auto& node : *list)
                if (node->ActiveInHierarchy()) {
                    std::vector<engine::MeshRenderer*> drawn;
                    node->GetComponentsInChildren(drawn);
                    parts.insert(parts.end(), drawn.begin(), drawn.end());
                }
        return parts;
    }
    // Where the plane's parts reach on the screen, in pixels from the bottom-left.
    engine::UiRect ScreenExtent() {
        const auto& camera = *hangar()._hangarCam->GetComponent<engine::Camera>();
        // Starts inside out, so the first corner sets both ends. If nothing is drawn it stays that
        // way and its width is negative, which the width check in the tier test rejects.
        engine::Vec2 low(1e9f), high(-1e9f);
        for (const engine::MeshRenderer* part : PlaneParts()) {
            const engine::Bounds b = part->mesh->GetBounds();
            // All eight corners of the box are projected, because after turning and perspective
            // any of them can be the outermost. The box encloses the part, so the result may be a
            // little larger than what is drawn, never smaller.
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of corner pick the side on x, y and z: corner 5, binary 101,
                // gives (1, -1, 1).
                const engine::Vec3 local = b.center + b.extents * engine::Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const engine::Vec3 screen = camera.WorldToScreenPoint(part->GetNode().TransformPoint(local));
                low = glm::min(low, engine::Vec2(screen));
                high = glm::max(high, engine::Vec2(screen));
            }
        }
        return {low, high};
    }
    // The screen rect, in pixels from the bottom-left, of a UI node.
    static engine::UiRect OnScreen(const Node& node) {
        // Canvas units match pixels only on the reference screen, so both corners are converted
        // before they are compared with the camera's pixels.
        const engine::UiRect canvas = engine::UiLayout::WorldRect(node);
        return {engine::UiLayout::CanvasToScreen(node, canvas.min), engine::UiLayout::CanvasToScreen(node, canvas.max)};
    }
};

}  // namespace

// The parameter is the plane's tier, handed to BuyAndOpen.
class HangarViewOfTier : public HangarView, public ::testing::WithParamInterface<int> {};

// At phone sizes held upright and on its side: the whole plane on the screen, under its name and,
// upright, above the first row of parts; on its side, left of the rows and above the back button.
TEST_P(HangarViewOfTier, TheWholePlaneShowsBetweenTheRowsAndItsNameOnAnyScreen) {
    BuyAndOpen(GetParam());
    const engine::Vec2 screens[] = {{1080.0f, 1920.0f}, {720.0f, 1560.0f}, {1280.0f, 720.0f}, {2400.0f, 1080.0f}};
    for (const engine::Vec2 screen : screens) {
        ShowOn(screen);
        // One step after the change of size, so that the layout and the camera have followed
        // before anything is measured.
        app.Step(0.01f);
        const std::string size = std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
        const engine::UiRect plane = ScreenExtent();
        const engine::UiRect rows = OnScreen(*hangar()._hangarPanel->Find("Sheet"));
        const float nameBottom = OnScreen(hangar().PlaneNameText->GetNode()).min.y;
        EXPECT_GE(plane.min.x, 0.0f) << size;
        EXPECT_LE(plane.max.x, screen.x) << size;
        if (screen.y > screen.x) {
            // The wing button's parent is the first row of parts; its top edge is the highest the
            // rows reach.
            EXPECT_GE(plane.min.y, OnScreen(*hangar().wingBuy->GetNode().Parent()).max.y) << size << ": the plane runs into the rows";
        } else {
            EXPECT_LE(plane.max.x, rows.min.x) << size << ": the plane runs under the rows";
            EXPECT_GE(plane.min.y, OnScreen(*hangar()._hangarPanel->Find("Close")).max.y) << size << ": the plane runs into BACK";
        }
        EXPECT_LE(plane.max.y, nameBottom) << size << ": the plane runs into its name";
        // Guards against fitting the plane by shrinking it too far: at 1080x1920 it must be wider
        // than 324 pixels, at 1280x720 wider than 216.
        EXPECT_GT(plane.Width(), 0.3f * std::min(screen.x, screen.y)) << size << ": too small to read";
    }
}

TEST_P(HangarViewOfTier, TheHeaderNamesTheTierOfThePlaneShown) {
    BuyAndOpen(GetParam());
    // The expected name is read from the template, so renaming a tier there needs no change here.
    EXPECT_EQ(hangar().tierText->GetText(), PlaneModelTemplate::Tier(GetParam()).name);
}

// Runs each TEST_P above once per tier. The values must stay within the four entries of kBuyTier.
INSTANTIATE_TEST_SUITE_P(Tiers, HangarViewOfTier, ::testing::Values(1, 2, 3, 4));

// The camera turns to each part bought, and the whole plane stays on the screen, upright or on its side.
TEST_F(HangarView, ThePlaneStaysWhollyOnTheScreenWhileTheCameraShowsAPartBought) {
    BuyAndOpen(4);
    for (const char* buy : {"HangarManager.BuyWings", "HangarManager.BuyEngine", "HangarManager.BuyChairs",
                            "HangarManager.BuyFuel", "HangarManager.BuyStaff"}) {
        Click(buy);
        app.Advance(1.0, 0.01f);  // the camera's move
        for (const engine::Vec2 screen : {engine::Vec2{1080.0f, 1920.0f}, engine::Vec2{720.0f, 1560.0f}, engine::Vec2{1280.0f, 720.0f}}) {
            ShowOn(screen);
            app.Step(0.01f);
            const engine::UiRect plane = ScreenExtent();
            EXPECT_GE(plane.min.x, 0.0f) << buy << " at " << screen.x << "x" << screen.y;
            EXPECT_LE(plane.max.x, screen.x) << buy << " at " << screen.x << "x" << screen.y;
            EXPECT_LE(plane.max.y, screen.y) << buy << " at " << screen.x << "x" << screen.y;
        }
        // Back to the default size, so the next purchase and camera move start from the same
        // screen as the first.
        ShowOn(engine::Screen::kDefaultSize);
    }
}

// A purchase that reaches the part's next model swaps it; and every purchase makes the part glow,
// the glow fading back to the part's own colour.
TEST_F(HangarView, APartPurchaseShowsOnTheModel) {
    BuyAndOpen(2);
    const struct {
        const char* buy;
        int purchases;  // to reach the part's second model
        // A pointer to the member list, so one loop can check wings, engines, chairs and fuels
        // alike.
        std::vector<engine::Ref<Node>> UpgradeModel::*models;
    } parts[] = {{"HangarManager.BuyWings", 2, &UpgradeModel::Wings},
                 {"HangarManager.BuyEngine", 1, &UpgradeModel::Engines},
                 {"HangarManager.BuyChairs", 2, &UpgradeModel::Chairs},
                 {"HangarManager.BuyFuel", 1, &UpgradeModel::Fuels}};
    for (const auto& part : parts) {
        const auto& models = hangar().Model()->*part.models;
        ASSERT_TRUE(models[0]->ActiveSelf()) << part.buy;
        // A level can rise without a new model: wings and chairs need two purchases to reach the
        // second, engines and fuels one.
        for (int i = 0; i < part.purchases; ++i) Click(part.buy);
        EXPECT_FALSE(models[0]->ActiveSelf()) << part.buy;
        ASSERT_TRUE(models[1]->ActiveSelf()) << part.buy;
        const auto* shown = models[1]->GetComponent<engine::MeshRenderer>();
        // Two nodes could still share one mesh, and the swap would then not be seen, so the meshes
        // themselves must differ.
        EXPECT_NE(shown->mesh, models[0]->GetComponent<engine::MeshRenderer>()->mesh) << part.buy;
        // Read straight after the last purchase, with 0.1 s already run inside Click, so the glow
        // must still be strong at that point.
        const engine::Color glowing = shown->GetSharedMaterial()->color;
        app.Advance(1.5, 0.01f);
        const engine::Color rest = shown->GetSharedMaterial()->color;
        // Gold is measured as red minus blue, so a part that merely got brighter does not pass. A
        // glow of red 1.0 and blue 0.2 gives 0.8, against 0 for a grey part at rest, well over the
        // 0.2 asked for.
        EXPECT_GT(glowing.r - glowing.b, rest.r - rest.b + 0.2f) << part.buy << ": no gold glow";
        EXPECT_EQ(models[1]->LocalScale(), engine::Vec3(1.0f)) << part.buy;
    }
}
