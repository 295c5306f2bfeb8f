#include "app/scenes/GameScene.h"

#include "app/content/WorldCities.h"
#include "app/scenes/GlobeBuilder.h"
#include "app/scenes/HangarBuilder.h"
#include "app/scenes/HudBuilder.h"
#include "app/scenes/SaveWarningBuilder.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/SoundBuilder.h"
#include "app/scenes/TutorialBuilder.h"
#include "engine/render/LensBesidePanel.h"
#include "engine/ui/Canvas.h"
#include "game/flights/HalfFlights.h"
#include "game/flights/LandingNotices.h"
#include "game/flights/TimeManager.h"
#include "game/frame/DataManager.h"
#include "game/frame/DelayManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {
// The globe at rest spans nearly the screen's height; beside the fleet it keeps a margin round it.
constexpr float kGlobeFill = 0.9f;
}  // namespace

void GameScene::Build(engine::Scene& scene) { BuildWithCities(scene, content::WorldCities::All()); }

void GameScene::BuildWithCities(engine::Scene& scene, std::span<const content::City> cities) {
    BuildManagers(scene);
    const GlobeNodes globe = GlobeBuilder::Build(scene, cities);
    const HudNodes hud = BuildHud(scene);
    LevelContainer& world = BuildWorld(scene, globe, hud, content::WorldCities::MaxLevelOf(cities));
    SoundBuilder::Build(scene, *hud.gamePanel->GetNode().Parent(), world, *hud.market);
}

void GameScene::BuildManagers(engine::Scene& scene) {
    scene.CreateNode("DataManager").AddComponent<DataManager>();
    scene.CreateNode("GameManager").AddComponent<GameManager>();
    scene.CreateNode("DelayManager").AddComponent<DelayManager>();
    // Built before the HUD so that the saved city bar is read before the game panel forgets it.
    scene.CreateNode("TimeManager").AddComponent<TimeManager>();
    scene.CreateNode("HalfFlights").AddComponent<HalfFlights>();
    scene.CreateNode("LandingNotices").AddComponent<LandingNotices>();
}

// The UI manager comes before the level manager, so it subscribes before the level starts. The
// game panel forgets the saved city bar when it starts: whatever restores the bar from it must be
// built before the HUD, so it starts first.
HudNodes GameScene::BuildHud(engine::Scene& scene) {
    UIManager& ui = scene.CreateNode("UIManager").AddComponent<UIManager>();
    scene.CreateNode("LevelManager").AddComponent<LevelManager>();

    engine::Node& canvas = scene.CreateNode("Canvas");
    // A landscape screen gets the reference on its side, so the HUD keeps a phone's size there.
    canvas.AddComponent<engine::Canvas>().referenceTurnsWithScreen = true;
    HudNodes hud = HudBuilder::Build(canvas);
    SaveWarningBuilder::Build(canvas);
    ui.gamePanel = hud.gamePanel;
    ui.endPanel = hud.endPanel;
    ui.tutorialPanel = hud.tutorialPanel;
    ui.lockedScene = hud.cover;
    return hud;
}

LevelContainer& GameScene::BuildWorld(engine::Scene& scene, const GlobeNodes& globe, const HudNodes& hud, int maxLevel) {
    LevelContainer& world = scene.CreateNode("LevelContainer").AddComponent<LevelContainer>();
    world.Airports = globe.airports;
    world.Informations = globe.informations;
    world.scroll = hud.destinations;
    world.earth = globe.earth;
    world.Earths = globe.earths;
    world.cam = globe.camera;
    // Beside the fleet's column on a landscape screen, the globe keeps to the part it leaves free,
    // and below the top shade, whole with a margin.
    engine::LensBesidePanel& lens = globe.camera->AddComponent<engine::LensBesidePanel>();
    lens.panel = hud.gamePanel->progressPanel;
    lens.above = hud.topShade;
    lens.fill = kGlobeFill;
    world.levelbartext = hud.cityCaption;
    world.MAXLEVEL = maxLevel;
    kit::Bind(*hud.cityContinue, "LevelContainer.BackToCity", world, &LevelContainer::BackToCity);
    HangarManager& hangar = HangarBuilder::Build(scene, *hud.gamePanel->GetNode().Parent(), *hud.gamePanel, world, world.MAXLEVEL);
    // Over the hangar; the tutorial's layer stays the canvas's last child.
    HudBuilder::BuildWelcomeBack(*hud.gamePanel->GetNode().Parent(), *hud.gamePanel);
    TutorialBuilder::Build(scene, hud, hangar);
    return world;
}

}  // namespace skyroutes
