// Launcher: every start-up step in the order the rest relies on, then the chosen run.
#include "app/Launcher.h"

#include <csignal>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/StartScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/driver/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/NullOpenUrlBackend.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Product.h"
#include "engine/store/Store.h"
#include "engine/ui/Screen.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "publisher/PublisherKeys.h"
#include "publisher/consent/RegionIdentifier.h"

namespace skyroutes {

int Launcher::Run() {
    // A scripted or headless run never opens a real browser; the null backend records the URL.
    if (options.headless || options.driver) engine::OpenUrl::SetBackend(std::make_unique<engine::NullOpenUrlBackend>());
    PrepareFiles();
    publisher::PublisherKeys::Set({keys::sessionNumber, keys::gdpr, keys::iabCmpPresent, keys::iabConsentString,
                                   keys::iabParsedPurposeConsents, keys::iabParsedVendorConsents, keys::iabSubjectToGdpr,
                                   keys::useNonStandardStacks});
    if (!options.countryHost.empty()) publisher::RegionIdentifier::hostOverride = options.countryHost;
    SeedAndClock();
    SizeScreen();
    engine::Application app;
    RegisterScenes(app);
    if (!LoadStartScene(app)) return 2;
    if (options.driver)
        RunDriver();
    else
        RunHeadless(app);
    return 0;
}

// The log file first, so that a store set aside at open is logged there too.
void Launcher::PrepareFiles() const {
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    engine::Log::SetFile(engine::DataFolder::Join("skyroutes.log"));
    if (!engine::Store::Main().Open(engine::DataFolder::Join("prefs.sqlite")))
        engine::Log::Error("Launcher: no store file could be used, values live in memory only");
}

// Headless runs have no window to ask, so the UI lays out against this size.
void Launcher::SizeScreen() const {
    if (!options.screenSize) return;
    const AppOptions::PixelSize size = *options.screenSize;
    engine::Screen::SetSize({static_cast<float>(size.width), static_cast<float>(size.height)});
}

void Launcher::SeedAndClock() const {
    const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::Random::SetSeed(seed);
    engine::Clock::SetOffset(options.clockOffsetSeconds);
    engine::Log::Info(engine::Product::Name() + " " + engine::Product::Version() + ": data folder [" +
                      engine::DataFolder::Path().string() + "], seed " + std::to_string(seed));
}

// Build order: the start scene hands over to index 1, the loading scene, which opens "Game".
void Launcher::RegisterScenes(engine::Application& app) {
    app.Scenes().Register(scenes::kStart, StartScene::Build);
    app.Scenes().Register(scenes::kLoading, LoadingScene::Build);
    app.Scenes().Register(scenes::kGame, GameScene::Build);
    app.Scenes().Register(PlaceholderScene::kName, PlaceholderScene::Build);
}

namespace {
std::string SceneList(engine::Application& app) {
    std::string names;
    for (int i = 0; i < app.Scenes().SceneCountInBuild(); ++i)
        names += (i ? ", " : "") + app.Scenes().NameAt(i);
    return names;
}
}  // namespace

bool Launcher::LoadStartScene(engine::Application& app) const {
    const std::string name = options.startScene.empty() ? scenes::kStart : options.startScene;
    if (app.Scenes().BuildIndexOf(name) < 0) {
        std::cerr << "skyroutes: no scene named \"" << name << "\" (scenes: " << SceneList(app) << ")\n";
        return false;
    }
    app.Scenes().LoadScene(name);
    // An empty frame: the scene is built at its end, and its first real frame is the caller's.
    app.Step(0.0f);
    return true;
}

void Launcher::RunDriver() {
    // A client that goes away must end the run through the loop, not kill it mid-save.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    engine::Driver::Current().Run(std::cin, std::cout);
}

void Launcher::RunHeadless(engine::Application& app) const {
    if (!options.headless) std::cout << "skyroutes: the windowed game comes with the renderer; running headless\n";
    app.Advance(kHeadlessSeconds, kFrameSeconds);
    app.Quit();
}

}  // namespace skyroutes
