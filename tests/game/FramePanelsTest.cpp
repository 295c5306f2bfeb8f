// Panels and their fades, the loading screen's hand-over, the UI manager's start and the drag input.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/frame/BlinkText.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/InputManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/LoadingManager.h"
#include "game/frame/NonDrawingGraphic.h"
#include "game/frame/Panel.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "GameTestScene.h"

using namespace skyroutes;

namespace {

// Drives panels, the loading scene, the UI manager and the drag input frame by frame and checks
// the state each leaves behind. A panel's visibility has two parts that must agree, whether its
// node is active and the alpha of its CanvasGroup, so the fade tests look at both. The UI manager
// test links several managers and panels and sends a level end through the level manager's event.
// The drag tests push pointer events into the engine's input and then step a frame, since movement
// is measured per frame.
class FramePanels : public test::GameTest {
protected:
    // The CanvasGroup goes on before the panel, so it is already on the node when the panel is
    // added. The tests read the alpha through the panel's group().
    template <class P>
    P& MakePanel(const char* name) {
        engine::Node& node = scene().CreateNode(name);
        node.AddComponent<engine::CanvasGroup>();
        return node.AddComponent<P>();
    }
};

TEST_F(FramePanels, ActiveShowsOrHidesAtOnce) {
    Panel& panel = MakePanel<GamePanel>("p");
    panel.Active(false);
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(panel.group()->alpha, 0.0f);
    panel.Active(true);
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(panel.group()->alpha, 1.0f);
}

TEST_F(FramePanels, AFadedHideEndsInactiveWithAlphaZeroAndThenCallsBack) {
    Panel& panel = MakePanel<GamePanel>("p");
    bool called = false;
    bool inactiveWhenCalled = false;
    // The callback notes whether the node is inactive at that moment, because a check made after
    // the fade could not tell which of the two came first.
    panel.ActiveSmooth(false, 0.5f, [&] {
        called = true;
        inactiveWhenCalled = !panel.GetNode().ActiveSelf();
    });
    // Half of the 0.5 second fade: the node has to stay active while the alpha is still between
    // its ends, or the fade would not be seen. The next 0.3 seconds carry it past the end.
    app.Advance(0.25, 0.05f);
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_GT(panel.group()->alpha, 0.0f);
    EXPECT_LT(panel.group()->alpha, 1.0f);
    app.Advance(0.3, 0.05f);
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(panel.group()->alpha, 0.0f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(inactiveWhenCalled);
}

TEST_F(FramePanels, AFadedShowActivatesAtOnceAndRisesToOne) {
    Panel& panel = MakePanel<GamePanel>("p");
    panel.Active(false);
    // No callback is passed here; it is optional. The node becomes active before any frame runs,
    // since an inactive panel could not show its rising alpha.
    panel.ActiveSmooth(true, 0.5f);
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    app.Advance(0.6, 0.05f);
    EXPECT_EQ(panel.group()->alpha, 1.0f);
}

TEST_F(FramePanels, TheLoadingScreenFillsItsBarAndOpensTheGameAfter19Seconds) {
    app.Scenes().Register(scenes::kLoading, [](engine::Scene& s) {
        engine::Node& barNode = s.CreateNode("bar");
        engine::ProgressBar& bar = barNode.AddComponent<engine::ProgressBar>();
        s.CreateNode("LoadingManager").AddComponent<LoadingManager>().bar = bar;
    });
    app.Scenes().Register(scenes::kGame, [](engine::Scene&) {});
    app.Scenes().LoadScene(scenes::kLoading);
    app.Step(0.01f);
    app.Step(0.01f);
    EXPECT_EQ(app.Scenes().Find("bar")->GetComponent<engine::ProgressBar>()->value, 1.0f);
    // With the two steps before it this makes 1.87 seconds, just short of the 1.9 at which the
    // game scene opens; the next 0.1 goes past it. The bar is already full by then, so a full bar
    // alone does not open the game.
    app.Advance(1.85, 0.01f);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), scenes::kLoading);
    app.Advance(0.1, 0.01f);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), scenes::kGame);
}

TEST_F(FramePanels, TheUiManagerShowsTheHudAndAnswersTheLevelEnd) {
    {
        // The batch ends with this block, after every panel and every part of the failure look has
        // been assigned, so nothing activates half wired. The first frame is stepped only after
        // that.
        engine::ActivationBatch batch;
        scene().CreateNode("DataManager").AddComponent<DataManager>();
        scene().CreateNode("GameManager").AddComponent<GameManager>();
        UIManager& ui = scene().CreateNode("UIManager").AddComponent<UIManager>();
        scene().CreateNode("LevelManager").AddComponent<LevelManager>();
        ui.gamePanel = MakePanel<GamePanel>("GamePanel");
        ui.endPanel = MakePanel<EndPanel>("EndPanel");
        ui.tutorialPanel = MakePanel<TutorialPanel>("TutorialPanel");
        ui.endPanel->GetNode().SetActive(true);
        EndPanelContainer& look = ui.endPanel->fail;
        engine::Node& self = ui.endPanel->GetNode().CreateChild("Fail");
        look.self = self;
        look.emojies = {"a", "b", "c", "d", "e"};
        look.mainEmoji = self.CreateChild("Emoji").AddComponent<engine::Image>();
        look.title = self.CreateChild("Title").AddComponent<engine::Image>();
        look.continueButton = self.CreateChild("Continue");
        // The look starts hidden, so finding it active later proves that the end panel switched it
        // on.
        self.SetActive(false);
    }
    app.Step(0.01f);
    EXPECT_TRUE(UIManager::instance->gamePanel->GetNode().ActiveSelf());
    EXPECT_FALSE(UIManager::instance->endPanel->GetNode().ActiveSelf());
    EXPECT_FALSE(UIManager::instance->tutorialPanel->GetNode().ActiveSelf());

    // False means the level was lost, which is why the fail look is the one filled in above. The
    // 0.6 seconds that follow leave time for the panels to change over and the button to grow.
    LevelManager::instance->endGameEvent.Invoke(false);
    app.Advance(0.6, 0.05f);
    EXPECT_TRUE(UIManager::instance->endPanel->GetNode().ActiveSelf());
    EXPECT_FALSE(UIManager::instance->gamePanel->GetNode().ActiveSelf());
    // The failure look appears with its continue button grown back to full size.
    EXPECT_TRUE(UIManager::instance->endPanel->fail.self->ActiveSelf());
    EXPECT_NEAR(UIManager::instance->endPanel->fail.continueButton->LocalScale().x, 1.0f, 1e-4);
    EXPECT_FALSE(UIManager::instance->endPanel->fail.mainEmoji->sprite.empty());
}

// One pulse takes two seconds: up to 1.2 in the first, back to 1 in the second, and 1.1 halfway
// through the next rise. The centred pivot makes the label grow evenly to all sides instead of
// drifting.
TEST_F(FramePanels, BlinkTextPulsesItsScaleForEver) {
    engine::Node& label = scene().CreateNode("label");
    label.AddComponent<engine::Text>();
    label.AddComponent<BlinkText>();
    app.Advance(1.0, 0.05f);
    EXPECT_NEAR(label.LocalScale().x, 1.2f, 1e-3);
    app.Advance(1.0, 0.05f);
    EXPECT_NEAR(label.LocalScale().x, 1.0f, 1e-3);
    app.Advance(0.5, 0.05f);
    EXPECT_NEAR(label.LocalScale().x, 1.1f, 1e-2);
    EXPECT_EQ(label.Rect()->pivot, engine::Vec2(0.5f, 0.5f));
}

// Builds a canvas with an input area that fills it, since anchors from 0 to 1 with a zero
// sizeDelta give the area its parent's full size. Everything is created in one batch, so the
// Cursor child exists before activation even though it is added after the InputManager.
class DragInput : public test::GameTest {
protected:
    DragInput() {
        engine::ActivationBatch batch;
        engine::Node& canvas = scene().CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Node& area = canvas.CreateChild("Area");
        engine::RectData& rect = area.EnsureRect();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        area.AddComponent<NonDrawingGraphic>();
        input = &area.AddComponent<InputManager>();
        area.CreateChild("Cursor").EnsureRect();
    }
    // Steps one frame for each event, so that two moves never merge into one frame's movement.
    void Pointer(engine::PointerPhase phase, engine::Vec2 at) {
        engine::Input::PushPointer(phase, at, 0);
        app.Step(1.0f / 60);
    }
    // Owned by its node in the scene; the fixture only points at it.
    InputManager* input;
};

TEST_F(DragInput, EachFramesMovementIsClampedToMaxDistance) {
    app.Step(0.01f);
    Pointer(engine::PointerPhase::Down, {300, 900});
    Pointer(engine::PointerPhase::Move, {550, 900});
    // The pointer moved 250, cut to 100, and input is that movement divided by 100.
    EXPECT_EQ(input->delta, engine::Vec2(100, 0));
    EXPECT_EQ(input->input, engine::Vec2(1, 0));
    Pointer(engine::PointerPhase::Move, {580, 900});
    // Measured from the pointer's real last position, 550, and not from the clamped one: 580 - 550
    // = 30 gives 0.3, whereas counting from 400 would give a full 1.
    EXPECT_NEAR(input->input.x, 0.3f, 1e-6);
    // Held still: no movement.
    app.Step(1.0f / 60);
    EXPECT_EQ(input->input, engine::Vec2(0, 0));
    Pointer(engine::PointerPhase::Move, {580, 1200});
    // A release clears the input and drops the stored event data, so readers of eventData must
    // expect it to be empty between drags.
    Pointer(engine::PointerPhase::Up, {580, 1200});
    EXPECT_EQ(input->input, engine::Vec2(0, 0));
    EXPECT_FALSE(input->eventData.has_value());
}

TEST_F(DragInput, TheCursorFollowsThePointerAndPulsesOnAPress) {
    app.Step(0.01f);
    Pointer(engine::PointerPhase::Down, {540, 960});
    const engine::Vec2 at = input->cursor->Rect()->anchoredPosition;
    EXPECT_NEAR(at.x, 540.0f, 1.0f);  // the default screen is the reference size
    EXPECT_NEAR(at.y, 960.0f, 1.0f);
    // The press pulse is caught near its peak, above 1.3, and 0.3 seconds later the cursor is back
    // near its normal size.
    app.Advance(0.12, 1.0f / 60);
    EXPECT_GT(input->cursor->LocalScale().x, 1.3f);
    app.Advance(0.3, 1.0f / 60);
    EXPECT_NEAR(input->cursor->LocalScale().x, 1.0f, 0.02f);
}

// The move of 50 leaves 0.5. After the switch-off neither the further move of 10 nor the release
// changes it, so code that disables the manager in mid-drag must not take a leftover input for a
// live one.
TEST_F(DragInput, SwitchedOffItKeepsItsLastInput) {
    app.Step(0.01f);
    Pointer(engine::PointerPhase::Down, {300, 900});
    Pointer(engine::PointerPhase::Move, {350, 900});
    input->SetEnabled(false);
    Pointer(engine::PointerPhase::Move, {360, 900});
    Pointer(engine::PointerPhase::Up, {360, 900});
    EXPECT_NEAR(input->input.x, 0.5f, 1e-6);
}

}  // namespace
