// Launcher: the start-up of the executable (data folder, log file, store, seed, clock, screen,
// scenes) and its run: answering the automation interface, or driven frames when no one drives it.
#pragma once

#include <utility>

#include "app/AppOptions.h"
#include "engine/core/Application.h"

namespace skyroutes {

class Launcher {
public:
    // Seconds of frames a run without --driver goes through before it ends.
    static constexpr double kHeadlessSeconds = 3.0;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit Launcher(AppOptions options) : options(std::move(options)) {}

    // The process's exit code: 0 after a normal end, 2 when the start scene is unknown.
    int Run();
    // Every scene of the build, in build order.
    static void RegisterScenes(engine::Application& app);

private:
    void PrepareFiles() const;
    void SeedAndClock() const;
    void SizeScreen() const;
    // Queues the start scene and runs the frame that loads it; false when there is none so named.
    bool LoadStartScene(engine::Application& app) const;
    static void RunDriver();
    void RunHeadless(engine::Application& app) const;

    AppOptions options;
};

}  // namespace skyroutes
