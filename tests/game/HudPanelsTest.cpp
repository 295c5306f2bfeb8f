// The HUD panels: the plane counter, the buy and upgrade panels in and out of the tutorial, the
// money counter's tween, the upgrade hint's rhythm, the fleet panel, the typewriter and the
// resume-flag clearer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/NullHapticsBackend.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/economy/Add.h"
#include "game/economy/Dialog.h"
#include "game/economy/GamePanel.h"
#include "game/economy/MainPanel.h"
#include "game/economy/ProgressRunning.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"
#include "GameTestScene.h"
#include "WorldTestScene.h"

using namespace skyroutes;

namespace {

// A game panel with every part it drives, and a world controller that is registered but idle.
class HudPanels : public test::GameTest {
protected:
    // Values a test wants loaded at start must be in the store before this is called. Passing
    // false leaves out both managers, so no frame update writes the manager's money over the
    // counter.
    void Build(bool withManagers = true) {
        engine::ActivationBatch batch;
        if (withManagers) {
            scene().CreateNode("DataManager").AddComponent<DataManager>();
            scene().CreateNode("GameManager").AddComponent<GameManager>();
        }
        world = &scene().CreateNode("World").AddComponent<LevelContainer>();
        // Switched off so that the controller does no work of its own; tests fill in its planes,
        // level count and airport by hand.
        world->SetEnabled(false);
        engine::Node& root = scene().CreateNode("GamePanel");
        root.AddComponent<engine::CanvasGroup>();
        panel = &root.AddComponent<GamePanel>();
        engine::Node& coins = root.CreateChild("CoinPanel");
        coins.CreateChild("Coin");
        // The text starts as a number because a count begins from whatever the counter shows.
        // Tests reach it through the panel's moneyText().
        coins.CreateChild("Amount").CreateChild("Text").AddComponent<engine::Text>().SetText("0");
        panel->coinPanelRect = coins;
        engine::Node& restart = root.CreateChild("Restart");
        restart.AddComponent<engine::Button>();
        panel->restartButtonRect = restart;
        panel->levelText = root.CreateChild("Level").AddComponent<engine::Text>();
        panel->totaltext = root.CreateChild("Count").AddComponent<engine::Text>();
        panel->levelbar = root.CreateChild("Bar").AddComponent<engine::ProgressBar>();
        // Panels and buttons that the code under test has to open start hidden, so finding one
        // active proves that a call showed it. The upgrade button starts shown and the world
        // button hidden, since opening the upgrade panel swaps the two.
        panel->buyPanel = Hidden(root, "BuyPanel");
        panel->upgradePanel = Hidden(root, "UpgradePanel");
        panel->buyerBtns = {Hidden(root, "Buyers-1"), Hidden(root, "Buyers-2")};
        panel->upgradecursor = Hidden(root, "Hint");
        panel->upgradebutton = root.CreateChild("Upgrade");
        panel->worldbutton = Hidden(root, "WorldButton");
        panel->upgradeContent = root.CreateChild("UpgradeContent");
        panel->cityPanel = Hidden(root, "CityPanel");
        panel->progressPanel = root.CreateChild("Fleet");
    }
    static engine::Node& Hidden(engine::Node& parent, const char* name) {
        engine::Node& node = parent.CreateChild(name);
        node.SetActive(false);
        return node;
    }
    std::string Money() { return panel->moneyText()->GetText(); }

    // Both stay null until Build runs, so a test that skips Build must not touch them.
    LevelContainer* world = nullptr;
    GamePanel* panel = nullptr;
};

TEST_F(HudPanels, ThePlaneCounterShowsPlanesOverTheCityCount) {
    Build();
    // Plain nodes are enough, as the counter uses the number of entries: three of them and a level
    // count of 5 read as 3 / 5.
    for (int i = 0; i < 3; ++i) world->Planes.emplace_back(scene().CreateNode("Plane"));
    world->levelCount = 5;
    app.Step(0.01f);
    EXPECT_EQ(panel->totaltext->GetText(), "3 / 5");
}

TEST_F(HudPanels, AtStartItShowsTheLevelForgetsTheSavedBarAndWiresRestart) {
    keys::level.Write(7);
    keys::barval.Write(0.6f);
    Build();
    app.Step(0.01f);
    EXPECT_EQ(panel->levelText->GetText(), "Level 7");
    // The saved bar must be gone from the store altogether, not merely set to zero, so the key's
    // presence is checked and not its value.
    EXPECT_FALSE(keys::barval.Has());
    EXPECT_EQ(panel->restartButton()->HandlerNames(), std::vector<std::string>{"GamePanel.OnClickRestartButton"});
    // Every frame the counter shows the game manager's money.
    GameManager::instance->AddMoney(450);
    app.Step(0.01f);
    EXPECT_EQ(Money(), "450");
}

TEST_F(HudPanels, DuringTheTutorialTheBuyAndUpgradePanelsCannotBeLeft) {
    Build();
    test::TutorialStandIn tutorial;
    // Set after Build and before the first frame. Both flags are on, so neither the buy panel nor
    // the upgrade panel may close through its ordinary exit.
    tutorial.running = tutorial.upgrading = true;
    app.Step(0.01f);
    panel->buyPanel->SetActive(true);
    panel->PSalesClose();
    EXPECT_TRUE(panel->buyPanel->ActiveSelf());
    panel->UpgradePanel();
    panel->UpgradePanelExit();
    EXPECT_TRUE(panel->upgradePanel->ActiveSelf());
    // The tutorial's own close works regardless.
    panel->SalesCloseTuto();
    EXPECT_FALSE(panel->buyPanel->ActiveSelf());
}

TEST_F(HudPanels, ClosingTheBuyPanelHidesItsButtonsAndForgetsTheAirport) {
    Build();
    app.Step(0.01f);
    panel->buyPanel->SetActive(true);
    for (auto& button : panel->buyerBtns) button->SetActive(true);
    // The airport picked for a purchase lives in the world controller, so closing the panel has to
    // reach beyond its own nodes. A leftover here would still be chosen when the panel next opens.
    world->AirportForBuy = scene().CreateNode("Airport");
    panel->PSalesClose();
    EXPECT_FALSE(panel->buyPanel->ActiveSelf());
    for (auto& button : panel->buyerBtns) EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(world->AirportForBuy);
}

TEST_F(HudPanels, TheUpgradePanelSwapsTheBarForItsButtonsAndLeavesNoContentBehind) {
    Build();
    app.Step(0.01f);
    panel->UpgradePanel();
    EXPECT_TRUE(panel->upgradePanel->ActiveSelf());
    EXPECT_FALSE(panel->levelbar->GetNode().ActiveSelf());
    EXPECT_FALSE(panel->upgradebutton->ActiveSelf());
    EXPECT_TRUE(panel->worldbutton->ActiveSelf());
    for (auto& button : panel->buyerBtns) EXPECT_TRUE(button->ActiveSelf());
    // Stand for the rows an open upgrade panel would hold. Leaving the panel has to empty the
    // container, or rows would pile up with each visit.
    panel->upgradeContent->CreateChild("Row-1");
    panel->upgradeContent->CreateChild("Row-2");

    panel->UpgradePanelExit();
    // The rows are counted only after a frame has passed, which gives their removal time to take
    // effect.
    app.Step(0.01f);
    EXPECT_FALSE(panel->upgradePanel->ActiveSelf());
    EXPECT_TRUE(panel->levelbar->GetNode().ActiveSelf());
    EXPECT_TRUE(panel->upgradebutton->ActiveSelf());
    for (auto& button : panel->buyerBtns) EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(panel->upgradeContent->ChildCount(), 0u);
}

// Without a game manager the frame update leaves the counter to the tween alone.
TEST_F(HudPanels, TheMoneyCounterCountsFromWhatItShowsAndPulses) {
    Build(false);
    app.Step(0.01f);
    // The text and the stored amount differ on purpose. The count must start from the 200 shown,
    // while its goal is the stored 100 plus 900, which is 1000.
    panel->moneyText()->SetText("200");
    panel->inGameCurrency = 100;
    panel->AddMoney(900);
    // At 0.15 seconds the count is under way, so the text lies strictly between both ends and the
    // coin panel is enlarged. By 0.35 seconds both have finished and the scale is back to 1.
    app.Advance(0.15, 0.01f);
    const int halfWay = std::stoi(Money());
    EXPECT_GT(halfWay, 200);
    EXPECT_LT(halfWay, 1000);
    EXPECT_GT(panel->coinPanelRect->LocalScale().x, 1.05f);
    app.Advance(0.2, 0.01f);
    EXPECT_EQ(Money(), "1000");
    EXPECT_NEAR(panel->coinPanelRect->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(HudPanels, ANewCountReplacesTheRunningOne) {
    Build(false);
    app.Step(0.01f);
    panel->SetMoney(5000.0f, 1.0f);
    app.Advance(0.2, 0.01f);
    panel->SetMoney(300.7f, 0.3f);
    // Runs well past the end of the first count's full second. Had that count survived, it would
    // have written 5000 over the 300.
    app.Advance(1.5, 0.01f);
    EXPECT_EQ(Money(), "300");  // the fraction is dropped, and the first count never finishes
}

// Near the limit a float rounds to 128s: every frame of a count shows the sums exactly.
TEST_F(HudPanels, ACountNearTheLimitShowsEveryFrameExactly) {
    Build(false);
    app.Step(0.01f);
    panel->moneyText()->SetText("2147483437");
    // The counter already shows the goal, so each frame of the count must show that same number.
    // Held as a float, 2147483437 would become 2147483392, the nearest multiple of 128. Sixty
    // frames of 0.01 seconds also cover the moment the half second count ends.
    panel->SetMoney(2147483437.0, 0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        app.Step(0.01f);
        ASSERT_EQ(Money(), "2147483437") << "frame " << frame;
    }
    // The largest 32-bit signed number, only 210 above the start. As a float it would round up to
    // 2147483648, which no longer fits.
    panel->SetMoney(2147483647.0, 0.5f);
    app.Step(0.01f);
    // Read as a wider type so that a count running past the limit fails the comparison below
    // instead of throwing during the conversion.
    const long long early = std::stoll(Money());
    EXPECT_GE(early, 2147483437);
    EXPECT_LT(early, 2147483647);
    app.Advance(0.6, 0.01f);
    EXPECT_EQ(Money(), "2147483647");
}

TEST_F(HudPanels, ACounterShowingNoNumberCountsFromZero) {
    Build(false);
    app.Step(0.01f);
    // The warning is expected, so it is kept off the console while still being recorded for the
    // check at the end. The setting is static and must be turned back on, or later tests would run
    // silently.
    engine::Log::SetEchoToStderr(false);
    panel->moneyText()->SetText("lots");
    panel->SetMoney(80.0f, 0.5f);
    app.Advance(0.6, 0.01f);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(Money(), "80");
    EXPECT_TRUE(engine::Log::Contains("GamePanel: money counter shows [lots]"));
}

TEST_F(HudPanels, TheUpgradeHintShowsFifteenSecondsOfEverySixty) {
    Build();
    app.Step(0.01f);
    panel->DelayCursorUpgrade();
    struct Sample {
        double at;
        bool shown;
    };
    double now = 0.0;
    // Times are measured from the call above, with samples 0.1 seconds to either side of each
    // change: shown from 0 to 15, hidden until 60, shown again until 75, and once more from 120.
    for (Sample s : {Sample{1, true}, {14.9, true}, {15.1, false}, {59.9, false}, {60.1, true}, {74.9, true},
                     {75.1, false}, {120.1, true}}) {
        // Sample times are absolute while Advance takes a duration, so only the difference is run:
        // from 1 to 14.9 is 13.9 seconds.
        app.Advance(s.at - now, 0.1f);
        now = s.at;
        EXPECT_EQ(panel->upgradecursor->ActiveSelf(), s.shown) << "at " << s.at;
    }
}

class FleetPanel : public test::GameTest {
protected:
    FleetPanel() {
        engine::ActivationBatch batch;
        scene().CreateNode("DataManager").AddComponent<DataManager>();
        UIManager& ui = scene().CreateNode("UIManager").AddComponent<UIManager>();
        // Disabled so that its frame update stays out of the way. The fleet panel still reaches
        // the game panel through UIManager::instance.
        ui.SetEnabled(false);
        engine::Node& panelNode = scene().CreateNode("GamePanel");
        panelNode.AddComponent<engine::CanvasGroup>();
        ui.gamePanel = panelNode.AddComponent<GamePanel>();
        ui.gamePanel->buyPanel = panelNode.CreateChild("BuyPanel");
        ui.gamePanel->buyPanel->SetActive(false);
        engine::Node& node = scene().CreateNode("Fleet");
        animator = &node.AddComponent<engine::Animator>();
        fleet = &node.AddComponent<ProgressRunning>();
        fleet->open = node.CreateChild("Open");
        fleet->close = node.CreateChild("Close");
        // Recorded pulses are static and carry over from earlier tests, so they are cleared for
        // the counts below to start at zero.
        engine::NullHapticsBackend::ClearRecorded();
    }
    engine::Animator* animator;
    ProgressRunning* fleet;
};

TEST_F(FleetPanel, ItOpensWhenItStartsAndSwapsItsButtons) {
    app.Step(0.01f);
    // No call has been made yet: starting is enough to fire Open, and exactly once. The buttons
    // always show the opposite action, so the open button is hidden while the panel is open.
    EXPECT_EQ(animator->FiredTriggers(), std::vector<std::string>{"Open"});
    EXPECT_FALSE(fleet->open->ActiveSelf());
    EXPECT_TRUE(fleet->close->ActiveSelf());
    fleet->ClosePanel();
    app.Step(0.01f);
    EXPECT_EQ(animator->LastTrigger(), "Close");
    EXPECT_TRUE(fleet->open->ActiveSelf());
    EXPECT_FALSE(fleet->close->ActiveSelf());
}

TEST_F(FleetPanel, AddPlaneOpensTheBuyPanelWithALightPulseAndTellsTheTutorial) {
    app.Step(0.01f);
    test::TutorialStandIn tutorial;
    tutorial.running = true;
    fleet->AddPlane();
    EXPECT_TRUE(UIManager::instance->gamePanel->buyPanel->ActiveSelf());
    EXPECT_EQ(tutorial.buyPanelOpenings, 1);
    // Stops the test when nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(engine::NullHapticsBackend::Recorded().size(), 1u);
    EXPECT_EQ(engine::NullHapticsBackend::Recorded()[0].strength, engine::HapticStrength::Light);

    // With vibration off and the tutorial over, a second press must add neither a pulse nor a
    // notice, so both counts stay at 1.
    DataManager::instance->vibration = false;
    tutorial.running = false;
    fleet->AddPlane();
    EXPECT_EQ(tutorial.buyPanelOpenings, 1);
    EXPECT_EQ(engine::NullHapticsBackend::Recorded().size(), 1u);
}

class Typewriter : public test::GameTest {
protected:
    // The index counts from 0 into the texts. One character is due every half second, the interval
    // by which the test below advances.
    Dialog& MakeDialog(std::vector<std::string> texts, int current) {
        engine::ActivationBatch batch;
        engine::Node& node = scene().CreateNode("Dialog");
        Dialog& dialog = node.AddComponent<Dialog>();
        dialog.iteminfo = std::move(texts);
        dialog.currentDisplayText = current;
        dialog.textSpeed = 0.5f;
        dialog.itemInfoText = node.CreateChild("Text").AddComponent<engine::Text>();
        return dialog;
    }
};

// Five characters, one of them two bytes long: six steps, never half a letter.
TEST_F(Typewriter, ATextOfNCharactersAppearsInNPlusOneSteps) {
    Dialog& dialog = MakeDialog({"skip", "Héllo"}, 1);
    std::vector<std::string> shown;
    app.Step(0.01f);
    // Eight samples for six expected states: a text equal to the last one kept is skipped, so the
    // extra rounds show that nothing follows the full word.
    for (int step = 0; step < 8; ++step) {
        const std::string text = dialog.itemInfoText->GetText();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        app.Advance(0.5, 0.05f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "H", "Hé", "Hél", "Héll", "Héllo"}));
}

TEST_F(Typewriter, AnIndexPastTheTextsIsLoggedAndShowsNothing) {
    engine::Log::SetEchoToStderr(false);
    Dialog& dialog = MakeDialog({"one"}, 3);
    // A marker that shows the label was left untouched; an empty label could not be told from one
    // that had been cleared.
    dialog.itemInfoText->SetText("before");
    app.Advance(1.0, 0.05f);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(dialog.itemInfoText->GetText(), "before");
    EXPECT_TRUE(engine::Log::Contains("Dialog: no text at 3 of 1"));
}

TEST_F(HudPanels, TheResumeFlagIsClearedWhenTheClearerIsMade) {
    keys::devam.Write(1);
    // No frame is run afterwards, so the flag has to be cleared while the component is being
    // added. The key stays in the store with the value 0, unlike the saved bar, which is removed.
    scene().CreateNode("Add").AddComponent<Add>();
    EXPECT_TRUE(keys::devam.Has());
    EXPECT_EQ(keys::devam.Read(), 0);
}

TEST_F(HudPanels, TheMainPanelShowsLevelAndMoney) {
    // Stored before Build so that the managers load them when they start, and the panel then shows
    // both values after a single frame.
    keys::level.Write(3);
    keys::money.Write(1250);
    Build();
    engine::Node& node = scene().CreateNode("MainPanel");
    node.AddComponent<engine::CanvasGroup>();
    MainPanel& main = node.AddComponent<MainPanel>();
    main.levelText = node.CreateChild("Level").AddComponent<engine::Text>();
    main.moneyText = node.CreateChild("Money").AddComponent<engine::Text>();
    app.Step(0.01f);
    EXPECT_EQ(main.levelText->GetText(), "LEVEL 3");
    EXPECT_EQ(main.moneyText->GetText(), "1250");
}

}  // namespace
