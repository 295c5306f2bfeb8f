// The guided tutorial on a small scene of the managers, a HUD with the upgrade and world buttons, a
// fleet panel and the hint objects: the target step, the closing sequence and the upgrade prompt.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/economy/ProgressRunning.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/HintPulse.h"
#include "game/tutorial/TutorialM.h"
#include "game/tutorial/TutorialPanel.h"
#include "GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

// Builds the scene anew for each test and drives the tour through the calls the buttons and the
// flight would make. The hints are plain nodes, so a test reads the tour's state from which of
// them are active.
class GuidedTour : public test::GameTest {
protected:
    static constexpr const char* kScene = "Tutorial";

    void Launch() {
        app.Scenes().Register(kScene, [this](engine::Scene& s) { Build(s); });
        app.Scenes().LoadScene(kScene);
        // The first step starts the scene without moving time, and the second runs one short timed
        // frame, so each test begins with the start work done.
        app.Step(0.0f);
        app.Step(0.01f);
    }

    TutorialM& tutorial() { return *TutorialM::instance; }
    GamePanel& hud() { return *UIManager::instance->gamePanel; }
    // A hint that is not set counts as hidden. Only the node's own flag is read, so a hidden
    // parent makes no difference.
    static bool Shown(const engine::Ref<Node>& node) { return node && node->ActiveSelf(); }

    // Plays the landing and the closing hints through to the upgrade stage.
    void ReachUpgradeStage() {
        tutorial().TARGETFINISH();
        // The wait is built from the tour's own constants plus a tenth of a second of margin, so
        // it still reaches the stage if the hint times change.
        app.Advance(TutorialM::kCollectHintSeconds + TutorialM::kZoomHintSeconds + 0.1, 0.01f);
        ASSERT_TRUE(tutorial().tutorialupgrade);
    }

private:
    template <class P>
    static P& AddPanel(engine::Scene& s, const char* name) {
        // The CanvasGroup goes on before the panel, so the panel finds it on its node from the
        // start.
        Node& node = s.CreateNode(name);
        node.AddComponent<engine::CanvasGroup>();
        return node.AddComponent<P>();
    }
    // Hidden unless asked otherwise, so a hint that shows up in a test was switched on by the
    // tour.
    static engine::Ref<Node> Hint(Node& parent, const std::string& name, bool shown = false) {
        Node& node = parent.CreateChild(name);
        node.SetActive(shown);
        return node;
    }

    void Build(engine::Scene& s) {
        s.CreateNode("DataManager").AddComponent<DataManager>();
        s.CreateNode("GameManager").AddComponent<GameManager>();
        UIManager& ui = s.CreateNode("UIManager").AddComponent<UIManager>();
        s.CreateNode("LevelManager").AddComponent<LevelManager>();
        GamePanel& panel = AddPanel<GamePanel>(s, "GamePanel");
        // The HUD node is the parent of its buttons, the fleet panel and all the tutorial hints.
        Node& root = panel.GetNode();
        panel.upgradebutton = Hint(root, "Upgrade");
        panel.worldbutton = Hint(root, "World");
        panel.upgradecursor = Hint(root, "UpgradeCursor");
        ui.gamePanel = panel;
        ui.endPanel = AddPanel<EndPanel>(s, "EndPanel");
        ui.tutorialPanel = AddPanel<TutorialPanel>(s, "TutorialPanel");

        ProgressRunning& fleet = root.CreateChild("Fleet").AddComponent<ProgressRunning>();
        fleet.open = Hint(fleet.GetNode(), "Open");
        fleet.close = Hint(fleet.GetNode(), "Close");
        // Starts shown, so that a test can see the tour hide it and bring it back.
        fleet.addbutton = Hint(fleet.GetNode(), "AddPlane", true);

        TutorialM& t = s.CreateNode("TutorialM").AddComponent<TutorialM>();
        Node& hints = root.CreateChild("Tutorial");
        // Pointers to the fields themselves, so that the loop below fills each one in place. The
        // names only number the nodes; the code reaches them through the fields.
        engine::Ref<Node>* hidden[] = {&t.TutoText2, &t.TutoText3, &t.TutoText4, &t.TutoText5, &t.TutoTextZoom,
                                       &t.TutoHand2, &t.TutoHand3, &t.TutoHand4, &t.TutoHand5, &t.TutoHand6,
                                       &t.TutoHand7, &t.TutoHandZoom, &t.blackscreen, &t.blackscreenUpgrade};
        for (std::size_t i = 0; i < std::size(hidden); ++i) *hidden[i] = Hint(hints, "Hint" + std::to_string(i));
        // The first hand and text start shown because the tour opens on them.
        t.TutoHand1 = Hint(hints, "TutoHand1", true);
        t.TutoText1 = Hint(hints, "TutoText1", true);
    }
};

TEST_F(GuidedTour, ANewPlayerStartsWith700OnlyInTheGameManagerAndALockedCamera) {
    // A stored amount that differs from the new player's 700 shows that the gift is not written to
    // the store: the manager holds 700 while the key still reads 40.
    keys::money.Write(40);
    Launch();
    EXPECT_EQ(GameManager::instance->money, TutorialM::kNewPlayerMoney);
    EXPECT_EQ(keys::money.Read(), 40);
    EXPECT_TRUE(tutorial().cameralocked);
    EXPECT_TRUE(tutorial().tutorial);
    EXPECT_TRUE(Shown(tutorial().TutoHand1));
    EXPECT_FALSE(Shown(hud().upgradebutton));
}

TEST_F(GuidedTour, ASecondDepartureChangesNothing) {
    Launch();
    // Closing the buy panel comes before the departure, as in the guided order.
    tutorial().CloseBuyPanel();
    tutorial().GOTARGET();
    EXPECT_FALSE(Shown(tutorial().TutoText3));
    EXPECT_TRUE(Shown(tutorial().TutoText4));
    EXPECT_EQ(keys::tuto2.Read(), 1);
    // Whatever the hints show by then stays as it is.
    tutorial().TutoText3->SetActive(true);
    // The hints are turned to the opposite of what the first departure left: text 3 on, text 4
    // off. If the second call did its work again, it would turn them back and the checks below
    // would fail.
    tutorial().TutoText4->SetActive(false);
    tutorial().TutoHand3->SetActive(true);
    tutorial().GOTARGET();
    EXPECT_TRUE(Shown(tutorial().TutoText3));
    EXPECT_FALSE(Shown(tutorial().TutoText4));
    EXPECT_TRUE(Shown(tutorial().TutoHand3));
}

TEST_F(GuidedTour, TheLandingShowsTheCollectHintThenTheZoomHintThenOpensTheUpgradeStage) {
    Launch();
    // Opening the buy panel takes the add button away; it has to be back once the guided stage is
    // over, which the last line checks.
    tutorial().OpenBuyPanel();
    EXPECT_FALSE(Shown(ProgressRunning::instance->addbutton));
    tutorial().TARGETFINISH();
    EXPECT_FALSE(tutorial().cameralocked);
    struct Moment {
        double at;  // seconds after the landing
        bool collectHint, zoomHint, stillGuiding;
    };
    // Each change is caught between two moments 0.1 seconds apart: the collect hint gives way to
    // the zoom hint between 3.20 and 3.30, and the zoom hint to the upgrade stage between 6.20 and
    // 6.30.
    const Moment moments[] = {
        {0.05, true, false, true},
        {3.20, true, false, true},
        {3.30, false, true, true},
        {6.20, false, true, true},
        {6.30, false, false, false},
    };
    double now = 0.0;
    for (const Moment& m : moments) {
        // The moments count from the landing, so only the difference is played: from 3.20 to 3.30
        // that is 0.10 seconds.
        app.Advance(m.at - now, 0.01f);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(Shown(tutorial().TutoHand4), m.collectHint);
        EXPECT_EQ(Shown(tutorial().TutoText5), m.collectHint);
        EXPECT_EQ(Shown(tutorial().TutoHandZoom), m.zoomHint);
        EXPECT_EQ(Shown(tutorial().TutoTextZoom), m.zoomHint);
        EXPECT_EQ(tutorial().tutorial, m.stillGuiding);
        EXPECT_EQ(tutorial().tutorialupgrade, !m.stillGuiding);
        EXPECT_EQ(keys::tuto.Read(), m.stillGuiding ? 0 : 1);
    }
    EXPECT_TRUE(Shown(ProgressRunning::instance->addbutton));
}

TEST_F(GuidedTour, TheUpgradePromptWaitsForTheUpgradeStageAndComesOncePerRun) {
    Launch();
    keys::tuto.Write(1);  // as a tier-1 purchase during the tutorial writes it
    // The stored step and the money would both allow the prompt now. Only the upgrade stage is
    // missing, so it alone must hold the prompt back.
    GameManager::instance->money = 1000;
    app.Step(0.01f);
    EXPECT_FALSE(Shown(tutorial().blackscreen));
    EXPECT_FALSE(tutorial().up);

    ReachUpgradeStage();
    EXPECT_TRUE(tutorial().up);
    EXPECT_TRUE(Shown(tutorial().blackscreen));
    EXPECT_TRUE(Shown(tutorial().TutoHand5));
    EXPECT_TRUE(Shown(hud().upgradebutton));
    EXPECT_TRUE(Shown(hud().upgradecursor));

    tutorial().OpenUpgradePanel();
    EXPECT_TRUE(tutorial().onUp);
    // The prompt's hints are exchanged for the hangar's within a second of the panel opening, not
    // in the same call, so time has to pass before the checks.
    app.Advance(1.0, 0.01f);
    EXPECT_FALSE(Shown(tutorial().blackscreen));
    EXPECT_FALSE(Shown(tutorial().TutoHand5));
    EXPECT_TRUE(Shown(tutorial().blackscreenUpgrade));
    EXPECT_TRUE(Shown(tutorial().TutoHand6));
}

TEST_F(GuidedTour, ThePromptWaitsForMoneyAbove300) {
    Launch();
    // Below the limit before the stage is reached; with the starting 700 the prompt would come up
    // inside ReachUpgradeStage.
    GameManager::instance->money = 200;
    ReachUpgradeStage();
    // Exactly 300 is not enough, 301 is: the limit itself is excluded.
    GameManager::instance->money = TutorialM::kPromptMoney;
    app.Step(0.01f);
    EXPECT_FALSE(Shown(tutorial().blackscreen));
    GameManager::instance->money = TutorialM::kPromptMoney + 1;
    app.Step(0.01f);
    EXPECT_TRUE(Shown(tutorial().blackscreen));
}

TEST_F(GuidedTour, TheHangarStepsHoldTheHangarUntilAPartIsBoughtAndEndTheStageOnClosing) {
    Launch();
    ReachUpgradeStage();
    tutorial().OpenUpgradePanel();
    // IsOnUp holds from opening the upgrade panel until the part is bought in UpgradeClickPanel.
    // The second click call then ends the stage and clears its last hints.
    EXPECT_TRUE(tutorial().IsOnUp());
    tutorial().UpgradeClickPanel();
    EXPECT_FALSE(tutorial().IsOnUp());
    EXPECT_FALSE(Shown(tutorial().TutoHand6));
    EXPECT_TRUE(Shown(tutorial().TutoHand7));
    tutorial().UpgradeClickPanel2();
    EXPECT_FALSE(tutorial().tutorialupgrade);
    EXPECT_FALSE(Shown(tutorial().TutoHand7));
    EXPECT_FALSE(Shown(tutorial().blackscreenUpgrade));
}

TEST_F(GuidedTour, TheFlyStepOnlyActsBeforeTheFirstStageIsDone) {
    Launch();
    tutorial().GOFLY();
    EXPECT_FALSE(Shown(tutorial().TutoHand1));
    EXPECT_TRUE(Shown(tutorial().TutoHand3));
    EXPECT_EQ(keys::tuto.Read(), 1);
    // The first call has set the stored step to 1. Hiding the hand by hand makes a repeat visible:
    // it would show the hand again.
    tutorial().TutoHand3->SetActive(false);
    tutorial().GOFLY();
    EXPECT_FALSE(Shown(tutorial().TutoHand3));
}

TEST_F(GuidedTour, ItRegistersItselfAndLeavesNoTutorialBehindWhenTheSceneGoes) {
    Launch();
    // The tour is reachable through two pointers, its own and the one of its base, and both have
    // to name the same object.
    EXPECT_EQ(GuidedTutorial::instance, TutorialM::instance.Get());
    EXPECT_TRUE(GuidedTutorial::CameraLocked());
    // An empty scene takes the tour's place. With no tutorial registered the camera must count as
    // free, although the tour had it locked when it left.
    app.Scenes().Register("Elsewhere", [](engine::Scene&) {});
    app.Scenes().LoadScene("Elsewhere");
    app.Step(0.01f);
    EXPECT_EQ(GuidedTutorial::instance, nullptr);
    EXPECT_FALSE(GuidedTutorial::CameraLocked());
}

class HintMotion : public test::GameTest {};

TEST_F(HintMotion, AHandBobsTowardItsControlWhileShownAndRestsAtItsPlaceWhenHidden) {
    Node& hand = scene().CreateNode("Hand");
    hand.SetActive(false);  // laid out hidden, as the scene's hints are
    // The place the hand rests at. It is set before the pulse is added and the hand is shown,
    // since the bob is measured from it.
    hand.EnsureRect().anchoredPosition = {100.0f, 50.0f};
    HintPulse& pulse = hand.AddComponent<HintPulse>();
    pulse.bob = {0.0f, -20.0f};
    pulse.seconds = 0.5f;
    hand.SetActive(true);
    // One way takes 0.5 seconds: y goes from 50 to 50 - 20 = 30, and back to 50 in the next half
    // second.
    app.Advance(0.5, 0.01f);
    EXPECT_NEAR(hand.Rect()->anchoredPosition.y, 30.0f, 0.5f);
    app.Advance(0.5, 0.01f);
    EXPECT_NEAR(hand.Rect()->anchoredPosition.y, 50.0f, 0.5f);
    // Stops the hand in the middle of a move, so that hiding it has to put it back at exactly
    // (100, 50).
    app.Advance(0.25, 0.01f);
    hand.SetActive(false);
    EXPECT_EQ(hand.Rect()->anchoredPosition, engine::Vec2(100.0f, 50.0f));
    hand.SetActive(true);
    // Shown again, the bob starts from the beginning: after half a second it is at the far end.
    // Had it gone on from the interrupted quarter second, it would be partway back.
    app.Advance(0.5, 0.01f);
    EXPECT_NEAR(hand.Rect()->anchoredPosition.y, 30.0f, 0.5f);
}

}  // namespace
