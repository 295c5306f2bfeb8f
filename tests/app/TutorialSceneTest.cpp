// The tutorials in the real scene "Game": a new player's first purchase with its hints and money, a
// returning player's free start, the upgrade stage through the hangar's own buttons, the way back
// from an upgrade panel the hangar refused to fill, taps that pass through the hints, fingers on the
// hinted controls at every screen size, one hint at a time, hints gone with their step, and the
// sample hint dismissed by its touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/GamePanel.h"
#include "game/economy/HangarManager.h"
#include "game/economy/ProgressRunning.h"
#include "game/frame/GameManager.h"
#include "game/frame/InputManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/HintControl.h"
#include "game/tutorial/TutorialM.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;
using engine::Ref;
using engine::UiLayout;
using engine::UiRect;
using engine::Vec2;

namespace {

class TutorialScene : public test::GameTest {
protected:
    TutorialScene() {
        RegisterTemplates();
        Launcher::RegisterScenes(app);
    }
    ~TutorialScene() override {
        engine::Resources::UnregisterAll();
        engine::Screen::SetSize(engine::Screen::kDefaultSize);
    }

    void Load() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);  // the cover lifts
    }
    // The hint sample would take the first tap; these tests are about what lies under it.
    void LoadPastTheSample() {
        keys::tutorialSample.Write(1);
        Load();
    }
    // The first active button bound to `handler`, or null.
    engine::Button* Bound(const std::string& handler) {
        std::vector<engine::Button*> all;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(all);
        for (engine::Button* button : all)
            for (const std::string& name : button->HandlerNames())
                if (name == handler && button->IsActiveAndEnabled()) return button;
        return nullptr;
    }
    void Click(const std::string& handler) {
        engine::Button* button = Bound(handler);
        ASSERT_NE(button, nullptr) << "no active button bound to " << handler;
        ASSERT_TRUE(button->Click()) << handler;
        app.Advance(0.1, 0.01f);
    }
    void BuyFirstPlane() {
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        app.Advance(0.5, 0.01f);
    }

    TutorialM& tutorial() { return *TutorialM::instance; }
    GamePanel& hud() { return *UIManager::instance->gamePanel; }
    HangarManager& hangar() { return *HangarManager::instance; }
    std::string MoneyShown() { return hud().moneyText()->GetText(); }

    // Every hint object, named as the tutorial names it.
    std::vector<std::pair<std::string, Ref<Node>>> Hints() {
        TutorialM& t = tutorial();
        return {{"TutoText1", t.TutoText1}, {"TutoText2", t.TutoText2}, {"TutoText3", t.TutoText3},
                {"TutoText4", t.TutoText4}, {"TutoText5", t.TutoText5}, {"TutoTextZoom", t.TutoTextZoom},
                {"TutoHand1", t.TutoHand1}, {"TutoHand2", t.TutoHand2}, {"TutoHand3", t.TutoHand3},
                {"TutoHand4", t.TutoHand4}, {"TutoHand5", t.TutoHand5}, {"TutoHand6", t.TutoHand6},
                {"TutoHand7", t.TutoHand7}, {"TutoHandZoom", t.TutoHandZoom}, {"blackscreen", t.blackscreen},
                {"blackscreenUpgrade", t.blackscreenUpgrade}};
    }
    // The names of the hints that are switched on.
    std::vector<std::string> ShownHints() {
        std::vector<std::string> shown;
        for (const auto& [name, node] : Hints()) {
            EXPECT_TRUE(node) << name << " is not in the scene";
            if (node && node->ActiveSelf()) shown.push_back(name);
        }
        return shown;
    }
    using Names = std::vector<std::string>;

    // What a tap at the middle of `node` lands on.
    static Node* TapAt(const Node& node) {
        const engine::Vec2 middle = engine::UiLayout::WorldRect(node).Center();
        return engine::EventSystem::Current().Raycast(engine::UiLayout::CanvasToScreen(node, middle));
    }

    static Vec2 ScreenMiddle(const Node& node) {
        return UiLayout::CanvasToScreen(node, UiLayout::WorldRect(node).Center());
    }
    // A finger going down, coming up, or both on the middle of a node where it is drawn, through
    // the platform's input and the event system, as a player's finger comes.
    void Press(Vec2 at) {
        engine::Input::PushPointer(engine::PointerPhase::Down, at, 0);
        app.Step(0.01f);
    }
    void Lift(Vec2 at) {
        engine::Input::PushPointer(engine::PointerPhase::Up, at, 0);
        app.Step(0.01f);
    }
    void Tap(const Node& node) {
        const Vec2 at = ScreenMiddle(node);
        Press(at);
        Lift(at);
        app.Advance(0.3, 0.01f);
    }
    void TapBound(const std::string& handler) {
        engine::Button* button = Bound(handler);
        ASSERT_NE(button, nullptr) << "no active button bound to " << handler;
        Tap(button->GetNode());
    }

    // Whether the player sees the hint: the step shows it and its control is within reach.
    static bool Drawn(const Ref<Node>& hint) {
        const HintControl* about = hint ? hint->GetComponent<HintControl>() : nullptr;
        return about && about->Drawn();
    }
    bool SampleShown() { return UIManager::instance->tutorialPanel->GetNode().ActiveInHierarchy(); }
    void FlyToLanding() {
        Click("ItemPlane.StartLocations");
        Click("ItemButton.StartGo");
        for (int i = 0; i < 120 && !tutorial().TutoHand4->ActiveSelf(); ++i) app.Advance(0.5, 0.02f);
        ASSERT_TRUE(tutorial().TutoHand4->ActiveSelf());
        app.Advance(0.1, 0.01f);
    }

    // A hand sits beside its control, on a line through the control's middle, its fingertip off
    // the edge it faces: never over it, however far its bob carries it in, and never further off
    // than the bob carries it out.
    // With `window`, the hand lies inside it too.
    static void ExpectPointsAt(const Node& hand, const Node& control, const Node* window = nullptr) {
        const UiRect h = UiLayout::WorldRect(hand);
        const UiRect c = UiLayout::WorldRect(control);
        const float gap = std::max(std::max(c.min.x - h.max.x, h.min.x - c.max.x), std::max(c.min.y - h.max.y, h.min.y - c.max.y));
        EXPECT_GT(gap, 0.0f) << hand.Name() << " lies over its control";
        EXPECT_LT(gap, 24.0f) << hand.Name() << " is away from its control";
        const Vec2 off = glm::abs(h.Center() - c.Center());
        EXPECT_LT(std::min(off.x, off.y), 1.0f) << hand.Name() << " points beside its control";
        const UiRect screen = UiLayout::WorldRect(*hand.Parent());
        EXPECT_EQ(h.Intersect(screen), h) << hand.Name() << " is off the screen";
        if (window) {
            const UiRect frame = UiLayout::WorldRect(*window);
            EXPECT_EQ(h.Intersect(frame), h) << hand.Name() << " runs past the edge of " << window->Name();
        }
    }
};

TEST_F(TutorialScene, AFreshInstallShows700WhileTheStoreHolds0AndThe500PlaneLeaves200Stored) {
    LoadPastTheSample();
    EXPECT_EQ(MoneyShown(), "700");
    EXPECT_EQ(keys::money.Read(), 0);
    EXPECT_TRUE(tutorial().cameralocked);
    EXPECT_EQ(ShownHints(), (Names{"TutoText1", "TutoHand1"}));
    EXPECT_FALSE(hud().upgradebutton->ActiveSelf());
    // The hand keeps moving, so the eye finds it.
    const engine::Node& hand = *tutorial().TutoHand1;
    float lowest = hand.Rect()->anchoredPosition.y, highest = lowest;
    for (int i = 0; i < 20; ++i) {
        app.Advance(0.05, 0.01f);
        lowest = std::min(lowest, hand.Rect()->anchoredPosition.y);
        highest = std::max(highest, hand.Rect()->anchoredPosition.y);
    }
    EXPECT_GT(highest - lowest, 10.0f);

    Click("ProgressRunning.AddPlane");
    EXPECT_EQ(ShownHints(), (Names{"TutoText2", "TutoHand2"}));
    EXPECT_FALSE(ProgressRunning::instance->addbutton->ActiveSelf());
    Click("PlaneMarket.LevelOne");
    EXPECT_EQ(ShownHints(), (Names{"TutoText3"}));
    EXPECT_FALSE(hud().buyPanel->ActiveSelf());
    EXPECT_EQ(keys::money.Read(), 200);
    EXPECT_EQ(keys::tuto.Read(), 1);
    app.Advance(0.1, 0.01f);
    EXPECT_EQ(MoneyShown(), "200");
}

TEST_F(TutorialScene, AReturningPlayerGetsNoHintsAFreeCameraAndTheWayIntoTheHangar) {
    keys::tuto.Write(1);
    keys::money.Write(5000);
    LoadPastTheSample();
    EXPECT_EQ(ShownHints(), Names{});
    EXPECT_FALSE(tutorial().tutorial);
    EXPECT_FALSE(tutorial().cameralocked);
    EXPECT_TRUE(hud().upgradebutton->ActiveSelf());
    EXPECT_TRUE(hud().worldbutton->ActiveSelf());
    app.Advance(2.0, 0.01f);
    EXPECT_EQ(ShownHints(), Names{});
    EXPECT_FALSE(hud().upgradecursor->ActiveSelf());
    EXPECT_EQ(MoneyShown(), "5000");
}

TEST_F(TutorialScene, TheUpgradeStageHoldsTheHangarOpenUntilAPartIsBoughtAndThenLetsThePlayerBack) {
    LoadPastTheSample();
    BuyFirstPlane();
    FlyToLanding();
    app.Advance(TutorialM::kCollectHintSeconds + TutorialM::kZoomHintSeconds + 0.1, 0.01f);
    ASSERT_TRUE(tutorial().tutorialupgrade);
    GameManager::instance->AddMoney(800);
    app.Step(0.01f);
    EXPECT_EQ(ShownHints(), (Names{"TutoHand5", "blackscreen"}));
    ASSERT_TRUE(hud().upgradebutton->ActiveSelf());

    Click("HangarManager.OpenHangar");
    EXPECT_EQ(hangar().HangarActive, 1);
    EXPECT_EQ(ShownHints(), (Names{"TutoHand6", "blackscreenUpgrade"}));
    Click("HangarManager.CloseHangar");
    EXPECT_EQ(hangar().HangarActive, 1);
    EXPECT_TRUE(hud().upgradePanel->ActiveSelf());

    Click("HangarManager.BuyWings");
    EXPECT_EQ(ShownHints(), (Names{"TutoHand7", "blackscreenUpgrade"}));
    Click("HangarManager.CloseHangar");
    EXPECT_EQ(hangar().HangarActive, 0);
    EXPECT_EQ(ShownHints(), Names{});
    EXPECT_FALSE(tutorial().tutorialupgrade);
    EXPECT_FALSE(hud().upgradePanel->ActiveSelf());
    EXPECT_TRUE(hud().upgradebutton->ActiveSelf());
    EXPECT_TRUE(hud().levelbar->GetNode().ActiveSelf());
}

TEST_F(TutorialScene, WithNoPlaneTheUpgradeButtonStillOffersTheWayBack) {
    keys::tuto.Write(1);
    LoadPastTheSample();
    Click("HangarManager.OpenHangar");
    EXPECT_EQ(hangar().HangarActive, 0);
    EXPECT_TRUE(hud().upgradePanel->ActiveSelf());
    ASSERT_TRUE(hud().worldbutton->ActiveInHierarchy());
    Click("GamePanel.UpgradePanelExit");
    EXPECT_FALSE(hud().upgradePanel->ActiveSelf());
    EXPECT_TRUE(hud().upgradebutton->ActiveSelf());
    EXPECT_TRUE(hud().levelbar->GetNode().ActiveSelf());
    const engine::CanvasGroup& group = *hud().group();
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.interactable);
}

// On a screen on its side the hand over the wings' price shows whole at the text sizes the
// hangar's rows leave room above them for.
TEST_F(TutorialScene, OnALandscapeScreenTheHangarsHandPointsAtTheWingsPriceWhole) {
    for (const int percent : {100, 125}) {
        SCOPED_TRACE(percent);
        engine::Store::Main().DeleteAll();
        keys::tuto.Write(1);
        keys::money.Write(1000);
        engine::Screen::SetSize({1280.0f, 720.0f});
        LoadPastTheSample();
        engine::TextScale::Set(percent);
        BuyFirstPlane();
        Click("HangarManager.OpenHangar");
        ASSERT_EQ(hangar().HangarActive, 1);
        tutorial().TutoHand6->SetActive(true);
        app.Advance(0.05, 0.01f);
        ExpectPointsAt(*tutorial().TutoHand6, hangar().wingBuy->GetNode());
    }
    engine::TextScale::Set(engine::TextScale::kDefaultPercent);
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
}

TEST_F(TutorialScene, TapsPassThroughEveryHintButTheDimmingScreens) {
    keys::tuto.Write(1);
    keys::money.Write(1000);
    LoadPastTheSample();
    BuyFirstPlane();
    Click("HangarManager.OpenHangar");  // the hangar's hints need its panel on screen
    ASSERT_EQ(hangar().HangarActive, 1);
    for (const auto& [name, node] : Hints()) {
        if (name == "blackscreen") continue;  // the open hangar hides the game panel it dims
        SCOPED_TRACE(name);
        const bool dim = name == "blackscreenUpgrade";
        if (dim) tutorial().TutoHand6->SetActive(true);  // a dim shows with the hand it lights
        node->SetActive(true);
        Node* hit = TapAt(*node);
        if (dim) {
            EXPECT_TRUE(hit && hit->IsChildOf(*node));
            Node* onBuy = TapAt(hangar().wingBuy->GetNode());
            EXPECT_TRUE(onBuy && (onBuy == &hangar().wingBuy->GetNode() || onBuy->IsChildOf(hangar().wingBuy->GetNode())));
        } else {
            EXPECT_TRUE(!hit || (hit != node.Get() && !hit->IsChildOf(*node)));
        }
        node->SetActive(false);
        tutorial().TutoHand6->SetActive(false);
    }
    Click("HangarManager.CloseHangar");
    tutorial().TutoHand5->SetActive(true);
    tutorial().blackscreen->SetActive(true);
    Node* onDim = TapAt(*tutorial().blackscreen);
    EXPECT_TRUE(onDim && onDim->IsChildOf(*tutorial().blackscreen));
    Node* onButton = TapAt(*hud().upgradebutton);
    ASSERT_NE(onButton, nullptr);
    EXPECT_TRUE(onButton == hud().upgradebutton.Get() || onButton->IsChildOf(*hud().upgradebutton));
}

TEST_F(TutorialScene, TheSampleHintShowsAtTheFirstLaunchAfterTheGuidedTutorialAndItsTouchDismissesIt) {
    keys::tuto.Write(1);
    Load();
    TutorialPanel& panel = *UIManager::instance->tutorialPanel;
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(panel.instruction->GetText(), "TAP & HOLD TO CONTROL");
    Click("TutorialSample.KillTutorial");
    app.Advance(0.5, 0.01f);
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(keys::tutorialSample.Read(), 1);
    Load();
    EXPECT_FALSE(UIManager::instance->tutorialPanel->GetNode().ActiveSelf());
}

// The first tap of a new player on each control a hand points at, at each screen size the game is
// laid out for: the tap reaches the control, and the free hint, whose touch once covered the whole
// screen, neither takes it nor shows beside the guided hints.
TEST_F(TutorialScene, AtEverySizeTheFirstTapOnEachHintedControlReachesItAndItsHandPointsAtIt) {
    for (const Vec2 size : {Vec2(540.0f, 960.0f), Vec2(1080.0f, 1920.0f), Vec2(1280.0f, 720.0f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
        engine::Store::Main().DeleteAll();
        engine::Screen::SetSize(size);
        Load();
        ExpectPointsAt(*tutorial().TutoHand1, *ProgressRunning::instance->addbutton);
        Tap(*ProgressRunning::instance->addbutton);
        ASSERT_TRUE(hud().buyPanel->ActiveSelf()) << "the tap on + PLANE did not reach it";
        Node& buy = *hud().buyPanel->Find("Market/Tier-1/Buy");
        ExpectPointsAt(*tutorial().TutoHand2, buy, hud().buyPanel.Get());
        Tap(buy);
        ASSERT_EQ(keys::money.Read(), 200) << "the tap on the plane's price did not buy it";
        TapBound("ItemPlane.StartLocations");
        TapBound("ItemButton.StartGo");
        ASSERT_EQ(keys::tuto2.Read(), 1) << "the taps on FLY and a city did not send the plane";
        for (int i = 0; i < 120 && !Drawn(tutorial().TutoHand4); ++i) app.Advance(0.5, 0.02f);
        ASSERT_TRUE(Drawn(tutorial().TutoHand4));
        engine::Button* collect = Bound("ItemPlane.CollectMoney");
        ASSERT_NE(collect, nullptr);
        ExpectPointsAt(*tutorial().TutoHand4, collect->GetNode());
        EXPECT_FALSE(SampleShown());
        EXPECT_EQ(keys::tutorialSample.Read(), 0);
    }
}

// The free hint waits while a guided step shows a hint, shows when none does, and makes way again
// as soon as the next guided hint comes.
TEST_F(TutorialScene, TheFreeHintWaitsForEachGuidedHintAndComesBackWhenItIsDone) {
    Load();
    struct Moment {
        const char* what;
        std::function<void()> act;
        bool sampleShown;
    };
    const Moment moments[] = {
        {"first hint", [] {}, false},
        {"buy panel", [&] { Click("ProgressRunning.AddPlane"); }, false},
        {"plane bought", [&] { Click("PlaneMarket.LevelOne"); }, false},
        {"landed", [&] { FlyToLanding(); }, false},
        {"zoom hint", [&] { app.Advance(TutorialM::kCollectHintSeconds + 0.1, 0.01f); }, false},
        {"guided stage over", [&] { app.Advance(TutorialM::kZoomHintSeconds, 0.01f); }, true},
        {"upgrade prompt",
         [&] {
             GameManager::instance->AddMoney(800);
             app.Advance(0.02, 0.01f);
         },
         false},
        {"hangar", [&] { Click("HangarManager.OpenHangar"); }, false},
        {"part bought", [&] { Click("HangarManager.BuyWings"); }, false},
        {"hangar closed, the upgrade button still calling", [&] { Click("HangarManager.CloseHangar"); }, false},
        {"upgrade call over", [&] { app.Advance(GamePanel::kHintShownSeconds, 0.05f); }, true},
        {"upgrade call again", [&] { app.Advance(GamePanel::kHintHiddenSeconds, 0.05f); }, false},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.act();
        EXPECT_EQ(SampleShown(), moment.sampleShown);
        EXPECT_EQ(Bound("TutorialSample.KillTutorial") != nullptr, moment.sampleShown);
    }
    EXPECT_EQ(keys::tutorialSample.Read(), 0);
}

// Once its step is done a hint is gone from the screen, though the step may keep it a while: the
// collect text after the collect, the buy text while the market shows a plane the text is not about.
TEST_F(TutorialScene, AHintIsGoneFromTheScreenOnceItsControlIs) {
    LoadPastTheSample();
    Click("ProgressRunning.AddPlane");
    EXPECT_TRUE(Drawn(tutorial().TutoText2));
    Click("PlaneMarket.RightArrow");
    EXPECT_TRUE(tutorial().TutoText2->ActiveSelf());
    EXPECT_FALSE(Drawn(tutorial().TutoText2));
    EXPECT_FALSE(Drawn(tutorial().TutoHand2));
    Click("PlaneMarket.LeftArrow");
    EXPECT_TRUE(Drawn(tutorial().TutoText2));
    Click("PlaneMarket.LevelOne");
    FlyToLanding();
    EXPECT_TRUE(Drawn(tutorial().TutoText5));
    EXPECT_TRUE(Drawn(tutorial().TutoHand4));
    Click("ItemPlane.CollectMoney");
    EXPECT_TRUE(tutorial().TutoText5->ActiveSelf());  // until the zoom hint takes its place
    EXPECT_FALSE(Drawn(tutorial().TutoText5));
    EXPECT_FALSE(Drawn(tutorial().TutoHand4));
}

// A returning player's free hint over the globe: a tap on another control reaches it while the
// hint makes way, uncounted, for the window it opens; a finger held on the globe turns it, and
// lifted there ends the hint.
TEST_F(TutorialScene, TheFreeHintsTouchIsTheGlobesOwnAndEndsTheHintOnlyThere) {
    keys::tuto.Write(1);
    Load();
    ASSERT_TRUE(SampleShown());
    Tap(*ProgressRunning::instance->addbutton);
    EXPECT_TRUE(hud().buyPanel->ActiveSelf());
    EXPECT_FALSE(SampleShown());
    Click("GamePanel.PSalesClose");
    app.Advance(0.6, 0.01f);
    ASSERT_TRUE(SampleShown());
    EXPECT_EQ(keys::tutorialSample.Read(), 0);

    const Vec2 hand = ScreenMiddle(UIManager::instance->tutorialPanel->hand->GetNode());
    Press(hand);
    ASSERT_TRUE(InputManager::instance->eventData.has_value()) << "the press did not reach the globe";
    engine::Input::PushPointer(engine::PointerPhase::Move, hand + Vec2(30.0f, 0.0f), 0);
    app.Step(0.01f);
    EXPECT_GT(InputManager::instance->input.x, 0.0f);
    Lift(hand + Vec2(30.0f, 0.0f));
    EXPECT_EQ(keys::tutorialSample.Read(), 1);
    EXPECT_EQ(Bound("TutorialSample.KillTutorial"), nullptr);
    app.Advance(0.6, 0.01f);
    EXPECT_FALSE(SampleShown());
}

}  // namespace
