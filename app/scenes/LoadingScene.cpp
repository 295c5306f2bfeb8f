// LoadingScene: the game's name and its biggest plane over the loading bar, whose fill runs along
// a track of the line colour in the time the scene waits, so the bar reads as filling. On a
// landscape screen the plane stands on the left, the name and the bar on the right.
#include "app/scenes/LoadingScene.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "game/economy/Add.h"
#include "game/frame/LoadingManager.h"

namespace skyroutes {

namespace {
constexpr float kFillSeconds = 1.6f;  // within the scene's wait before the game opens
constexpr float kRightX = 380.0f;     // the middle of the landscape column of name and bar
}  // namespace

void LoadingScene::Build(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>().referenceTurnsWithScreen = true;
    kit::AddImage(kit::Stretch(canvas, "Background"), palette::kNight, "");
    // The name is as large as the screen allows already: it shrinks back rather than break.
    engine::Node& title = kit::UiNode(canvas, "Title", {0.0f, 420.0f}, {1000.0f, 220.0f});
    kit::AddText(title, "<b>SKYROUTES</b>", 150.0f, engine::TextAnchor::MiddleCenter, palette::kGold)
        .minFontSize = 90.0f;  // at the largest text size, 135: the bold name still on one line
    kit::InLandscape(title, {kRightX, 150.0f}, {1000.0f, 220.0f});
    engine::Node& plane = kit::UiNode(canvas, "Plane", {0.0f, 0.0f}, {560.0f, 560.0f});
    kit::AddImage(plane, engine::Color::White(), PlanePictures::Name(PlaneModelTemplate::kTiers));
    kit::InLandscape(plane, {-520.0f, 0.0f}, {640.0f, 640.0f});
    engine::Node& caption = kit::UiNode(canvas, "Caption", {0.0f, -520.0f}, {900.0f, 90.0f});
    kit::AddText(caption, "LOADING", 56.0f, engine::TextAnchor::MiddleCenter, palette::kMuted);
    kit::InLandscape(caption, {kRightX, -50.0f}, {900.0f, 90.0f});

    engine::Node& barNode = kit::UiNode(canvas, "LoadingBar", {0.0f, -640.0f}, {820.0f, 48.0f});
    kit::InLandscape(barNode, {kRightX, -160.0f}, {820.0f, 48.0f});
    kit::AddImage(barNode, palette::kLine);
    engine::Image& fill = kit::AddImage(kit::Stretch(barNode, "Fill", 6.0f), palette::kGold);
    fill.type = engine::ImageType::Filled;
    engine::ProgressBar& bar = barNode.AddComponent<engine::ProgressBar>();
    bar.fill = fill;
    bar.fillSeconds = kFillSeconds;

    scene.CreateNode("LoadingManager").AddComponent<LoadingManager>().bar = bar;
    // Once per launch: reloads of "Game" on a pause keep the resume flag.
    scene.CreateNode("Add").AddComponent<Add>();
}

}  // namespace skyroutes
