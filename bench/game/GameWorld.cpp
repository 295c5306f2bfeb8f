// GameWorld: the start-up steps of the launcher that a headless game needs, in its order.
#include "GameWorld.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "FullWorldSave.h"
#include "app/content/WorldCities.h"
#include "app/scenes/GameScene.h"
#include "app/templates/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/DataFolder.h"
#include "engine/render/FontFamily.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Store.h"
#include "engine/ui/FontMetrics.h"
#include "game/flights/AirPort.h"
#include "game/frame/SceneNames.h"
#include "game/world/LevelContainer.h"

namespace skyroutes::bench {

namespace {
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("skyroutes-game-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

GameWorld::GameWorld(std::optional<int> generatedCities) : folder(FreshFolder()) {
    if (generatedCities) generated = std::make_unique<GeneratedCities>(*generatedCities);
    engine::DataFolder::Set(folder);
    engine::Log::SetEchoToStderr(false);
    engine::Store::Main().Open(folder / "prefs.sqlite");
    engine::FontMetrics::SetDefault(engine::FontFamily::DejaVuSans());
    // As a headless run of the game: frames are not drawn, pictures only when asked for.
    engine::RenderWorld::Current().SetDrawsEveryFrame(false);
    RegisterTemplates();
    RegisterGameScene();
    airports = static_cast<int>(Cities().size());
    planes = FullWorldSave::Write(Cities());
    engine::Store::Main().Save();
    app.Scenes().LoadScene(scenes::kGame);
    app.Step(0.0f);
    ResumeFlights();
}

GameWorld::~GameWorld() {
    engine::Store::Main().DeleteAll();
    engine::Store::Main().Close();
    engine::Resources::UnregisterAll();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Coarser frames while the flights resume: a large world takes minutes of play to be all in the
// air, and the waits between resumptions round up to whole frames.
void GameWorld::ResumeFlights() {
    const double limit = 2.0 * FullWorldSave::ResumeSeconds(planes);
    for (double played = 0.0; played < limit && FlightsUnderWay() < planes; played += kResumeCheckSeconds)
        app.Advance(kResumeCheckSeconds, kResumeFrameSeconds);
}

std::span<const content::City> GameWorld::Cities() const {
    return generated ? generated->All() : content::WorldCities::All();
}

void GameWorld::RegisterGameScene() {
    if (!generated) {
        app.Scenes().Register(scenes::kGame, GameScene::Build);
        return;
    }
    app.Scenes().Register(scenes::kGame, [cities = generated->All()](engine::Scene& scene) {
        GameScene::BuildWithCities(scene, cities);
    });
}

int GameWorld::FlightsUnderWay() const {
    const LevelContainer* world = LevelContainer::instance.Get();
    if (!world) return 0;
    int flying = 0;
    for (int i = 0; i < static_cast<int>(world->Airports.size()); ++i)
        if (const AirPort* airport = world->AirportAt(i); airport && airport->inFly && airport->target) ++flying;
    return flying;
}

}  // namespace skyroutes::bench
