#include "app/scenes/LoadingScene.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "game/economy/Add.h"
#include "game/frame/LoadingManager.h"

namespace skyroutes {

void LoadingScene::Build(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    kit::AddImage(kit::Stretch(canvas, "Background"), palette::kNight, "");
    kit::AddText(kit::UiNode(canvas, "Title", {0.0f, 260.0f}, {1000.0f, 220.0f}), "SKYROUTES", 150.0f,
                 engine::TextAnchor::MiddleCenter, palette::kGold);
    kit::AddText(kit::UiNode(canvas, "Caption", {0.0f, -520.0f}, {900.0f, 90.0f}), "LOADING", 56.0f);

    engine::Node& barNode = kit::UiNode(canvas, "LoadingBar", {0.0f, -640.0f}, {820.0f, 60.0f});
    kit::AddImage(barNode, palette::kBarBack);
    engine::Image& fill = kit::AddImage(kit::Stretch(barNode, "Fill", 8.0f), palette::kAirline);
    fill.type = engine::ImageType::Filled;
    engine::ProgressBar& bar = barNode.AddComponent<engine::ProgressBar>();
    bar.fill = fill;

    scene.CreateNode("LoadingManager").AddComponent<LoadingManager>().bar = bar;
    // Once per launch: reloads of "Game" on a pause keep the resume flag.
    scene.CreateNode("Add").AddComponent<Add>();
}

}  // namespace skyroutes
