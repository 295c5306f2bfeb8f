// DriverFrameCommands: frames of driven time, background and foreground, the scene name, quit.
#include "engine/driver/DriverFrameCommands.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/driver/DriverError.h"
#include "engine/driver/DriverJson.h"
#include "engine/render/FrameStats.h"

namespace engine {

namespace {
constexpr double kDefaultFrameSeconds = 1.0 / 60.0;
// Longer frames are still capped by the frame loop; this only keeps "dt" sensible.
constexpr double kMaxFrameSeconds = 10.0;
}  // namespace

void DriverFrameCommands::Register(Driver& driver) {
    driver.Register("advance", Advance);
    driver.Register("frames", Frames);
    driver.Register("pause", Pause);
    driver.Register("resume", Resume);
    driver.Register("scene", Scene);
    driver.Register("quit", Quit);
    driver.Register("stats", Stats);
}

float DriverFrameCommands::FrameSeconds(const DriverRequest& request) {
    const double dt = request.Number("dt", kDefaultFrameSeconds);
    if (!(dt > 0.0) || dt > kMaxFrameSeconds)
        throw DriverError("\"dt\" must be above 0 and at most " + std::to_string(static_cast<int>(kMaxFrameSeconds)));
    return static_cast<float>(dt);
}

Driver::Reply DriverFrameCommands::RunFrames(std::int64_t count, float dt) {
    Application& app = Application::Current();
    for (std::int64_t i = 0; i < count && !app.QuitRequested(); ++i) app.Step(dt);
    // The float clock game code reads, so 60 frames of 1/60 s say 1.0.
    return {{"time", DriverJson::Number(Time::unscaledTime)}, {"frame", Time::frameCount}};
}

Driver::Reply DriverFrameCommands::Advance(const DriverRequest& request) {
    const double seconds = request.Number("seconds");
    if (seconds < 0.0) throw DriverError("\"seconds\" must not be negative");
    const float dt = FrameSeconds(request);
    // Whole frames, rounded as Application::Advance counts them.
    const double frames = std::floor(seconds / dt + 0.5);
    if (frames > static_cast<double>(kMaxFramesPerCommand))
        throw DriverError("that is more than " + std::to_string(kMaxFramesPerCommand) + " frames of " +
                          std::to_string(dt) + " s; send several commands");
    return RunFrames(static_cast<std::int64_t>(frames), dt);
}

Driver::Reply DriverFrameCommands::Frames(const DriverRequest& request) {
    const std::int64_t count = request.Integer("count", 0, kMaxFramesPerCommand);
    return RunFrames(count, FrameSeconds(request));
}

// A phone going to the background loses focus first and pauses after; coming back, the reverse.
// A repeated pause or resume changes nothing, as a second background event would not.
Driver::Reply DriverFrameCommands::Pause(const DriverRequest&) {
    Application& app = Application::Current();
    if (app.IsPaused()) return nullptr;
    app.SetFocused(false);
    app.SetPaused(true);
    return nullptr;
}

Driver::Reply DriverFrameCommands::Resume(const DriverRequest&) {
    Application& app = Application::Current();
    if (!app.IsPaused()) return nullptr;
    app.SetPaused(false);
    app.SetFocused(true);
    return nullptr;
}

Driver::Reply DriverFrameCommands::Scene(const DriverRequest&) {
    return {{"scene", Application::Current().Scenes().ActiveScene().Name()}};
}

// Quitting saves the store, so the reply means the data is on disk.
Driver::Reply DriverFrameCommands::Quit(const DriverRequest&) {
    Application::Current().Quit();
    return nullptr;
}

// Figures to two decimals, as the exit's line shows them.
Driver::Reply DriverFrameCommands::Stats(const DriverRequest&) {
    const FrameStats::Summary summary = FrameStats::Current().Summarize();
    const auto rounded = [](double value) { return std::round(value * 100.0) / 100.0; };
    return {{"frames", summary.frames},
            {"p50_ms", rounded(summary.p50Ms)},
            {"p99_ms", rounded(summary.p99Ms)},
            {"cpu_ms", rounded(summary.cpuMs)},
            {"draws", rounded(summary.draws)}};
}

}  // namespace engine
