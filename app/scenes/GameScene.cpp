#include "app/scenes/GameScene.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ProgressBar.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/frame/DataManager.h"
#include "game/frame/DelayManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/InputManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/NonDrawingGraphic.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/TutorialPanel.h"

namespace skyroutes {

namespace {

template <class P>
P& AddPanel(engine::Node& canvas, const char* name) {
    engine::Node& node = kit::Stretch(canvas, name);
    node.AddComponent<engine::CanvasGroup>();
    return node.AddComponent<P>();
}

GamePanel& BuildGamePanel(engine::Node& canvas) {
    GamePanel& panel = AddPanel<GamePanel>(canvas, "GamePanel");
    engine::Node& root = panel.GetNode();
    engine::Node& barNode = kit::UiNode(root, "LevelBar", {0.0f, -150.0f}, {700.0f, 48.0f}, {0.5f, 1.0f});
    kit::AddImage(barNode, palette::kBarBack);
    engine::Image& fill = kit::AddImage(kit::Stretch(barNode, "Fill", 6.0f), palette::kGold);
    fill.type = engine::ImageType::Filled;
    engine::ProgressBar& bar = barNode.AddComponent<engine::ProgressBar>();
    bar.fill = fill;
    panel.levelbar = bar;
    return panel;
}

EndPanelContainer BuildEndLook(engine::Node& panel, const char* name, const char* title) {
    engine::Node& self = kit::Stretch(panel, name);
    kit::AddImage(self, palette::kPanel, "");
    EndPanelContainer look;
    look.self = self;
    look.emojies = {"emoji-1", "emoji-2", "emoji-3", "emoji-4", "emoji-5"};
    look.mainEmoji = kit::AddImage(kit::UiNode(self, "Emoji", {0.0f, 300.0f}, {360.0f, 360.0f}), palette::kGold, "circle");
    engine::Node& titleNode = kit::UiNode(self, "Title", {0.0f, 0.0f}, {900.0f, 200.0f});
    look.title = kit::AddImage(titleNode, palette::kSky);
    look.title->color.a = 0.0f;
    kit::AddLabel(titleNode, title, 96.0f);
    look.continueButton = kit::UiNode(self, "Continue", {0.0f, -400.0f}, {600.0f, 180.0f});
    self.SetActive(false);
    return look;
}

EndPanel& BuildEndPanel(engine::Node& canvas) {
    EndPanel& panel = AddPanel<EndPanel>(canvas, "EndPanel");
    panel.success = BuildEndLook(panel.GetNode(), "Success", "WELL DONE");
    panel.fail = BuildEndLook(panel.GetNode(), "Fail", "TRY AGAIN");
    for (EndPanelContainer* look : {&panel.success, &panel.fail}) {
        engine::Node& button = *look->continueButton;
        kit::AddImage(button, palette::kSky);
        kit::AddLabel(button, "CONTINUE", 64.0f);
        kit::Bind(button.AddComponent<engine::Button>(), "EndPanel.OnPressRestart", panel, &EndPanel::OnPressRestart);
    }
    return panel;
}

void BuildInputArea(engine::Node& canvas) {
    engine::Node& area = kit::Stretch(canvas, "InputArea");
    area.AddComponent<NonDrawingGraphic>();
    area.AddComponent<InputManager>();
    engine::Image& cursor = kit::AddImage(kit::UiNode(area, "Cursor", {0.0f, 0.0f}, {56.0f, 56.0f}), palette::kCursor, "circle");
    cursor.raycastTarget = false;
}

}  // namespace

void GameScene::Build(engine::Scene& scene) {
    BuildManagers(scene);
    BuildHud(scene);
}

void GameScene::BuildManagers(engine::Scene& scene) {
    scene.CreateNode("DataManager").AddComponent<DataManager>();
    scene.CreateNode("GameManager").AddComponent<GameManager>();
    scene.CreateNode("DelayManager").AddComponent<DelayManager>();
}

// The UI manager comes before the level manager, so it subscribes before the level starts.
void GameScene::BuildHud(engine::Scene& scene) {
    UIManager& ui = scene.CreateNode("UIManager").AddComponent<UIManager>();
    scene.CreateNode("LevelManager").AddComponent<LevelManager>();

    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildInputArea(canvas);
    ui.gamePanel = BuildGamePanel(canvas);
    ui.endPanel = BuildEndPanel(canvas);
    ui.tutorialPanel = AddPanel<TutorialPanel>(canvas, "TutorialPanel");
}

}  // namespace skyroutes
