// Launcher: the start-up of the executable (data folder, log file, store, seed, clock, screen,
// scenes) and its run: in a window (on the wall clock, or driven through the automation
// interface), or headless (answering the automation interface, or driven frames when no one
// drives it); with --screenshot, until the picture is written.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/io/InstanceLock.h"
#include "engine/platform/WindowPlatform.h"
#include "publisher/services/SimulatedServicesConfig.h"

namespace skyroutes {

class Launcher {
public:
    // Seconds of frames a headless run without --driver goes through before it ends.
    static constexpr double kHeadlessSeconds = 3.0;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    static constexpr int kExitFailure = 1;  // no window could open, or no picture could be written
    // The start scene is unknown, the services' configuration is bad, or the chosen data folder unusable.
    static constexpr int kExitBadStart = 2;
    static constexpr int kExitAlreadyRunning = 3;  // another copy of the game runs in the data folder
    // How long a window that only says why it does not start stays open, unless closed or driven.
    static constexpr double kNoticeSeconds = 8.0;

    explicit Launcher(AppOptions options);
    ~Launcher();

    // The process's exit code: 0 after a normal end.
    int Run();
    // Every scene of the build, in build order.
    static void RegisterScenes(engine::Application& app);

private:
    // What the data folder allows this run.
    enum class FolderUse { Ready, Unusable, InUse };

    // Reads --services-config; false, with the reason printed, when the file cannot be used.
    bool ReadServicesConfig();
    // The folder, its lock, the log file, leftovers of interrupted writes and the store, in that
    // order: nothing is written to a folder another copy runs in but the line that says so.
    FolderUse PrepareFiles();
    // Says that another copy runs in the data folder, in the log and, with a window, on screen.
    int TellAlreadyRunning();
    void SeedAndClock() const;
    void SizeScreen() const;
    // The UI and the render world lay out and project against this drawable size.
    static void SetScreenSize(engine::Vec2 pixels);
    // What the window's frame loop asks of the UI above the platform layer.
    static engine::WindowPlatform::FrameLoopHooks LoopHooks();
    std::string StartSceneName() const;
    // False, with the reason printed, when the window layer is missing or there is no display to
    // open a window on.
    bool OpenWindow();
    // Queues the start scene and runs the frame that loads it.
    void LoadStartScene(engine::Application& app) const;
    int RunWindowed(engine::Application& app);
    int RunHeadless(engine::Application& app) const;
    // The screenshot provider of windowed runs.
    static bool CaptureWindow(const std::filesystem::path& file, std::string& error);
    // The screenshot provider of headless runs.
    bool DrawOffscreenPicture(const std::filesystem::path& file, std::string& error);
    bool StartOffscreenDrawing(std::string& error);
    static void RunDriver();
    // Writes the --screenshot file through the driver's screenshot provider; the exit code.
    int WriteScreenshot() const;

    AppOptions options;
    std::optional<publisher::SimulatedServicesConfig> servicesConfig;
    std::optional<engine::InstanceLock> instanceLock;  // held until the process ends
    std::string notice;  // set: this run only shows it
    std::unique_ptr<engine::WindowPlatform::Window> window;
    std::unique_ptr<engine::WindowPlatform::OffscreenContext> offscreen;  // outlives the application drawing into it
};

}  // namespace skyroutes
