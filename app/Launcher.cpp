// Launcher: every start-up step in the order the rest relies on, then the chosen run.
#include "app/Launcher.h"

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/scenes/GameScene.h"
#include "app/scenes/HudBuilder.h"
#include "app/scenes/IconKit.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/NoticeScene.h"
#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/StartScene.h"
#include "app/templates/Templates.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/driver/Driver.h"
#include "engine/driver/DriverLink.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/Notifier.h"
#include "engine/platform/NullOpenUrlBackend.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Product.h"
#include "engine/platform/WindowModule.h"
#include "engine/render/FontFamily.h"
#include "engine/render/FrameStats.h"
#include "engine/render/PictureBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Store.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Screen.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/TextSize.h"
#include "publisher/PublisherKeys.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/consent/RegionIdentifier.h"

namespace skyroutes {

namespace {
// Each scene is built at the player's text size and follows it while it runs; the watcher comes
// first, so that a change reaches the scale before any box that grows with it looks.
engine::SceneBuilder AtTextSize(void (*build)(engine::Scene&)) {
    return [build](engine::Scene& scene) {
        TextSize::Apply();
        scene.CreateNode("TextSize").AddComponent<TextSize>();
        build(scene);
    };
}

std::string SceneList(engine::Application& app) {
    std::string names;
    for (int i = 0; i < app.Scenes().SceneCountInBuild(); ++i)
        names += (i ? ", " : "") + app.Scenes().NameAt(i);
    return names;
}
}  // namespace

Launcher::Launcher(AppOptions options) : options(std::move(options)) {}

Launcher::~Launcher() = default;

int Launcher::Run() {
    // A file size limit then fails the write, as a full disk does, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // A scripted or headless run never opens a real browser; the null backend records the URL.
    if (options.headless || options.driver) engine::OpenUrl::SetBackend(std::make_unique<engine::NullOpenUrlBackend>());
    if (!ReadServicesConfig()) return kExitBadStart;
    switch (PrepareFiles()) {
        case FolderUse::Unusable: return kExitBadStart;
        case FolderUse::InUse: return TellAlreadyRunning();
        case FolderUse::Ready: break;
    }
    publisher::PublisherKeys::Set({keys::sessionNumber, keys::gdpr, keys::iabCmpPresent, keys::iabConsentString,
                                   keys::iabParsedPurposeConsents, keys::iabParsedVendorConsents, keys::iabSubjectToGdpr,
                                   keys::useNonStandardStacks});
    if (!options.countryHost.empty()) publisher::RegionIdentifier::hostOverride = options.countryHost;
    HudBuilder::showTouches = options.showTouches;
    SeedAndClock();
    // Text lays out with the font it is drawn in, whether or not this run draws.
    engine::FontMetrics::SetDefault(engine::FontFamily::DejaVuSans());
    icon::RegisterFont();
    engine::Application app;
    if (servicesConfig) {
        publisher::PeloraSDKSettings::SetOverrides(servicesConfig->settings);
        app.GetService<publisher::SimulatedServicesConfig>() = *servicesConfig;
    }
    RegisterTemplates();
    RegisterScenes(app);
    if (app.Scenes().BuildIndexOf(StartSceneName()) < 0) {
        std::cerr << "skyroutes: no scene named \"" << StartSceneName() << "\" (scenes: " << SceneList(app) << ")\n";
        return kExitBadStart;
    }
    if (options.headless) {
        SizeScreen();
        // No one sees a headless frame: pictures are drawn when asked for.
        engine::RenderWorld::Current().SetDrawsEveryFrame(false);
        if (options.driver || !options.screenshot.empty())
            engine::Driver::Current().SetScreenshotProvider(
                [this](const std::filesystem::path& file, std::string& error) { return DrawOffscreenPicture(file, error); });
        LoadStartScene(app);
        return RunHeadless(app);
    }
    if (!OpenWindow()) return kExitFailure;
    // A driver may ask for the figures at any time.
    if (options.frameStats || options.driver) engine::FrameStats::Current().Enable();
    const int code = RunWindowed(app);
    if (options.frameStats) std::cout << engine::FrameStats::Line(engine::FrameStats::Current().Summarize()) << std::endl;
    return code;
}

bool Launcher::ReadServicesConfig() {
    if (options.servicesConfig.empty()) return true;
    std::string error;
    servicesConfig = publisher::SimulatedServicesConfig::Read(options.servicesConfig, error);
    if (servicesConfig) return true;
    std::cerr << "skyroutes: --services-config " << error << "\n";
    return false;
}

// The log file before the store, so that a store set aside at open is logged there too.
Launcher::FolderUse Launcher::PrepareFiles() {
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    std::string problem;
    if (!engine::DataFolder::Usable(problem)) {
        std::cerr << "skyroutes: --data-dir " << problem << "\n";
        return FolderUse::Unusable;
    }
    const std::filesystem::path& folder = engine::DataFolder::Path();
    engine::Log::SetFile(folder / "skyroutes.log");
    instanceLock.emplace(folder);
    if (instanceLock->GetState() == engine::InstanceLock::State::HeldElsewhere) return FolderUse::InUse;
    if (instanceLock->GetState() == engine::InstanceLock::State::Unavailable)
        engine::Log::Warning("Launcher: the data folder [" + folder.string() + "] cannot be locked (" +
                             instanceLock->Reason() + "), a second copy of the game in it would go unnoticed");
    engine::JsonFile::RemoveLeftovers(folder);
    // The store says itself when its file cannot be used or written.
    engine::Store::Main().Open(folder / "prefs.sqlite");
    return FolderUse::Ready;
}

// Headless, the line is all; a window shows it until it is closed, for a few seconds, or as driven.
int Launcher::TellAlreadyRunning() {
    notice = "the game is already running in the data folder [" + engine::DataFolder::Path().string() + "]";
    engine::Log::Error("Launcher: " + notice);
    if (options.headless) return kExitAlreadyRunning;
    engine::FontMetrics::SetDefault(engine::FontFamily::DejaVuSans());
    engine::Application app;
    app.Scenes().Register(NoticeScene::kName, [line = notice](engine::Scene& scene) { NoticeScene::Build(scene, line); });
    if (OpenWindow()) RunWindowed(app);
    return kExitAlreadyRunning;
}

// Headless runs have no window to ask, so the UI lays out and cameras project against this size.
void Launcher::SizeScreen() const {
    if (!options.screenSize) return;
    const AppOptions::PixelSize size = *options.screenSize;
    SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
}

void Launcher::SetScreenSize(engine::Vec2 pixels) {
    engine::Screen::SetSize(pixels);
    engine::RenderWorld::Current().SetScreenSize(pixels);
}

engine::WindowPlatform::FrameLoopHooks Launcher::LoopHooks() {
    engine::WindowPlatform::FrameLoopHooks hooks;
    hooks.pressesControl = [](engine::Vec2 at) { return engine::EventSystem::Current().PressesControl(at); };
    hooks.wantsTextInput = [] { return engine::EventSystem::Current().Selected() != nullptr; };
    hooks.screenResized = SetScreenSize;
    hooks.presented = [] {
        engine::FrameStats::Current().Presented(engine::RenderWorld::Current().Backend().DrawCallsLastFrame());
    };
    hooks.command = [](const std::string& line) {
        return engine::Driver::Serialize(engine::Driver::Current().Handle(line));
    };
    return hooks;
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
    app.Scenes().Register(scenes::kStart, AtTextSize(StartScene::Build));
    app.Scenes().Register(scenes::kLoading, AtTextSize(LoadingScene::Build));
    app.Scenes().Register(scenes::kGame, AtTextSize(GameScene::Build));
    app.Scenes().Register(PlaceholderScene::kName, AtTextSize(PlaceholderScene::Build));
}

std::string Launcher::StartSceneName() const {
    if (!notice.empty()) return NoticeScene::kName;
    return options.startScene.empty() ? scenes::kStart : options.startScene;
}

void Launcher::LoadStartScene(engine::Application& app) const {
    app.Scenes().LoadScene(StartSceneName());
    // An empty frame: the scene is built at its end, and its first real frame is the caller's.
    app.Step(0.0f);
}

bool Launcher::OpenWindow() {
    engine::WindowPlatform* platform = engine::WindowModule::Get();
    if (!platform) {
        std::cerr << "skyroutes: the window layer [" << engine::WindowModule::File().string()
                  << "] could not be loaded (the log says why); run with --headless\n";
        return false;
    }
    engine::WindowPlatform::WindowOptions windowOptions;
    windowOptions.title = engine::Product::Name();
    if (options.screenSize) {
        windowOptions.width = options.screenSize->width;
        windowOptions.height = options.screenSize->height;
    }
    std::string error;
    window = platform->OpenWindow(windowOptions, error);
    if (window) return true;
    engine::Log::Error("Launcher: no window (" + error + ")");
    std::cerr << "skyroutes: no display found (" << error
              << "); run with --headless, or under a virtual display such as xvfb-run\n";
    return false;
}

// Only after OpenWindow, so the window layer is loaded.
int Launcher::RunWindowed(engine::Application& app) {
    engine::WindowPlatform& platform = *engine::WindowModule::Get();
    std::unique_ptr<engine::PictureBackend> renderer = platform.MakeRenderBackend();
    if (!renderer) {
        std::cerr << "skyroutes: the window's OpenGL ES 3.0 renderer did not start (the log says why); run with "
                     "--headless\n";
        return kExitFailure;
    }
    engine::RenderWorld::Current().SetBackend(std::move(renderer));
    engine::Driver::Current().SetScreenshotProvider(CaptureWindow);
    if (auto audio = platform.OpenAudio()) engine::AudioSystem::Current().SetBackend(std::move(audio));
    const std::unique_ptr<engine::WindowPlatform::FrameLoop> loop = platform.MakeFrameLoop(*window, LoopHooks());
    // A driven run keeps the default, the record of notices that tests read.
    if (!options.driver) engine::Notifier::SetBackend(platform.MakeNotifier(engine::Product::Name()));
    LoadStartScene(app);
    if (options.driver) {
        std::signal(SIGPIPE, SIG_IGN);
        engine::DriverLink link(STDIN_FILENO, std::cout, [&platform] { platform.Wake(); });
        loop->RunDriven();
        return 0;
    }
    if (options.quitAfterFrames) {
        const std::int64_t last = engine::Time::frameCount + *options.quitAfterFrames;
        loop->RunOnWallClock([last] { return engine::Time::frameCount >= last; });
        app.Quit();
        return 0;
    }
    if (options.screenshot.empty()) {
        if (notice.empty()) loop->RunOnWallClock({});
        else loop->RunOnWallClock([] { return engine::Time::preciseUnscaledTime >= kNoticeSeconds; });
        return 0;
    }
    loop->RunOnWallClock([this] { return engine::Time::preciseUnscaledTime >= options.screenshotAfterSeconds; });
    const int code = WriteScreenshot();
    app.Quit();
    return code;
}

// The world drawn again as it stands into the back buffer and read from there: a shown frame's
// buffer is undefined, and a driver may ask long after the last frame.
bool Launcher::CaptureWindow(const std::filesystem::path& file, std::string& error) {
    engine::RenderWorld& world = engine::RenderWorld::Current();
    const auto* renderer = dynamic_cast<const engine::PictureBackend*>(&world.Backend());
    if (!renderer) {
        error = "the window's renderer has been replaced";
        return false;
    }
    world.Draw();
    return renderer->SaveScreenshot(file, error);
}

// The renderer is made on the first picture asked for, so runs that take none pay nothing for it.
// It then stays idle between pictures: driven frames cost nothing to draw, and each picture shows
// the world as it is when asked for.
bool Launcher::DrawOffscreenPicture(const std::filesystem::path& file, std::string& error) {
    engine::RenderWorld& world = engine::RenderWorld::Current();
    if (!offscreen && !StartOffscreenDrawing(error)) return false;
    auto* drawer = dynamic_cast<engine::PictureBackend*>(&world.Backend());
    if (!drawer) {
        error = "the offscreen renderer has been replaced";
        return false;
    }
    drawer->SetIdle(false);
    world.Draw();
    drawer->SetIdle(true);
    return drawer->SaveScreenshot(file, error);
}

bool Launcher::StartOffscreenDrawing(std::string& error) {
    engine::WindowPlatform* platform = engine::WindowModule::Get();
    if (!platform) {
        error = "the window layer [" + engine::WindowModule::File().string() + "] could not be loaded";
        return false;
    }
    const engine::Vec2 size = engine::Screen::Size();
    offscreen = platform->MakeOffscreenContext(static_cast<int>(size.x), static_cast<int>(size.y));
    std::unique_ptr<engine::PictureBackend> backend = offscreen ? platform->MakeRenderBackend() : nullptr;
    if (!backend) {
        offscreen.reset();
        error = "no OpenGL ES context to draw offscreen with (the log says why)";
        return false;
    }
    backend->SetIdle(true);
    engine::RenderWorld::Current().SetBackend(std::move(backend));
    return true;
}

int Launcher::RunHeadless(engine::Application& app) const {
    if (options.driver) {
        RunDriver();
        return 0;
    }
    if (options.quitAfterFrames) {
        for (int i = 0; i < *options.quitAfterFrames; ++i) app.Step(kFrameSeconds);
        app.Quit();
        return 0;
    }
    const double seconds = options.screenshot.empty() ? kHeadlessSeconds : options.screenshotAfterSeconds;
    app.Advance(seconds, kFrameSeconds);
    const int code = options.screenshot.empty() ? 0 : WriteScreenshot();
    app.Quit();
    return code;
}

void Launcher::RunDriver() {
    // A client that goes away must end the run through the loop, not kill it mid-save.
    // std::cout stays synced with stdio: std::cerr is tied to it, so a worker thread's log line
    // flushes it, and only stdio's locked buffer keeps that from sending a reply twice.
    std::signal(SIGPIPE, SIG_IGN);
    engine::Driver::Current().Run(std::cin, std::cout);
}

int Launcher::WriteScreenshot() const {
    const engine::Driver::ScreenshotProvider& provider = engine::Driver::Current().GetScreenshotProvider();
    std::string error = provider ? "" : "this run draws no frames";
    if (provider && provider(options.screenshot, error)) {
        engine::Log::Info("Launcher: screenshot written to [" + options.screenshot.string() + "]");
        return 0;
    }
    std::cerr << "skyroutes: no screenshot (" << (error.empty() ? "the frame could not be captured" : error) << ")\n";
    return kExitFailure;
}

}  // namespace skyroutes
