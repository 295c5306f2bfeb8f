// The real scene "Game" with its hangar: a bought plane upgraded through the hangar's buttons, the
// hangar closed and the scene relaunched with the levels and the plane's speed kept, and part
// models that a player can tell apart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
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

class HangarScene : public test::GameTest {
protected:
    HangarScene() {
        RegisterTemplates();
        keys::money.Write(2000);
        keys::tuto.Write(1);  // past the guided tutorial: the upgrade button is shown
        Launcher::RegisterScenes(app);
        Load();
    }
    ~HangarScene() override { engine::Resources::UnregisterAll(); }

    void Load() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);
    }
    void Click(const std::string& handler) {
        std::vector<engine::Button*> all;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(all);
        for (engine::Button* button : all)
            for (const std::string& name : button->HandlerNames())
                if (name == handler && button->IsActiveAndEnabled()) {
                    ASSERT_TRUE(button->Click()) << handler;
                    app.Advance(0.1, 0.01f);
                    return;
                }
        FAIL() << "no active button bound to " << handler;
    }
    ItemPlane* Card() {
        std::vector<ItemPlane*> cards;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(cards);
        return cards.empty() ? nullptr : cards.front();
    }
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
    EXPECT_EQ(GameManager::instance->money, 2000 - 500 - 90);
    Click("HangarManager.CloseHangar");
    EXPECT_EQ(keys::hangar.Read(), 0);
    Load();
    app.Advance(0.5, 0.01f);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->speedCount, 63);
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(hangar().wingPower->GetText(), "LEVEL 2");
    EXPECT_EQ(hangar().Record()->wingLevel, 5);
}

// The card stays bound to the airport the plane left, which has no flight bound to it: the hangar
// must still see that the plane is in the air.
TEST_F(HangarScene, APlaneInTheAirIsNamedInFlightAndOnceLandedByTheCityItLandedAt) {
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    const std::string home = Card()->air->cityName->GetText();
    Click("ItemPlane.StartLocations");
    Click("ItemButton.StartGo");
    Click("HangarManager.OpenHangar");
    ASSERT_EQ(hangar().HangarActive, 1);
    EXPECT_EQ(hangar().PlaneNameText->GetText(), "IN FLIGHT");
    Click("HangarManager.CloseHangar");
    for (int i = 0; i < 600 && Card()->air->cityName->GetText() == home; ++i) app.Advance(0.5, 0.02f);
    ASSERT_NE(Card()->air->cityName->GetText(), home) << "the trip never landed";
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(hangar().PlaneNameText->GetText(), Card()->air->cityName->GetText());
}

TEST_F(HangarScene, ARestartWithTheHangarOpenReopensIt) {
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    Click("HangarManager.OpenHangar");
    GameManager::instance->RestartSceneHangar();
    app.Advance(1.0, 0.01f);
    EXPECT_EQ(hangar().HangarActive, 1);
    EXPECT_TRUE(hangar().Hangar->ActiveSelf());
    EXPECT_TRUE(hangar()._hangarPanel->ActiveSelf());
}

TEST_F(HangarScene, EveryPartModelOfAPlaneLooksDifferentFromItsNeighbours) {
    ASSERT_FALSE(hangar().Planes.empty());
    hangar().EnsureModel(1);
    ASSERT_TRUE(hangar().Planes.front());
    const UpgradeModel& model = *hangar().Planes.front();
    for (const auto* list : {&model.Wings, &model.Engines, &model.Chairs, &model.Fuels, &model.Staffs}) {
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
    EXPECT_FALSE(hangar().Planes[1]);
    Click("HangarManager.RightArrow");
    ASSERT_TRUE(hangar().Planes[1]);
    app.Advance(1.0, 0.01f);
    EXPECT_TRUE(hangar().Planes[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(hangar().Planes[0]->GetNode().ActiveSelf());
    ItemPlane* first = world[0]->GetComponent<PlaneController>()->Card();
    ItemPlane* second = world[1]->GetComponent<PlaneController>()->Card();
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
    for (const auto* label : {&h.wingMoney, &h.engineMoney, &h.chairMoney, &h.fuelMoney, &h.staffMoney})
        EXPECT_GT(std::stoi((*label)->GetText()), 0) << "a first price";
}

}  // namespace

// The arrows lead to another plane, so they show only while there is one; a part at its highest
// level keeps its button but covers it with a mark that reads as done.
TEST_F(HangarScene, TheArrowsShowOnlyWithASecondPlaneAndAFullyUpgradedPartIsMarkedDone) {
    keys::airport.Write(2);
    keys::wingLevel(1).Write(ScriptableUpgrade::kHighestWingLevel);
    Load();
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    app.Advance(0.5, 0.01f);
    Node& panel = *hangar()._hangarPanel;
    Click("HangarManager.OpenHangar");
    ASSERT_EQ(hangar().HangarActive, 1);
    EXPECT_FALSE(panel.Find("Left")->ActiveSelf());
    EXPECT_FALSE(panel.Find("Right")->ActiveSelf());
    EXPECT_EQ(hangar().wingMoney->GetText(), HangarManager::kMaxCost);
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
