// Benchmark of one drawn frame of the scene "Game" on the full-world save, with the game's OpenGL ES
// backend into an offscreen context (Mesa's llvmpipe where there is no GPU) at a phone's two usual
// sizes: wall time per frame with glFinish (the software rasteriser works behind the calls), the
// process's CPU time per frame (the driver's threads too) and draw calls per frame.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>
#include <optional>

#include "GameWorld.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gles/GlesOffscreenContext.h"
#include "engine/render/gles/GlesRenderBackend.h"
#include "engine/ui/Screen.h"

namespace skyroutes::bench {

namespace {

constexpr int kWarmUpFrames = 60;  // the atlas gets its glyphs, the Earth and pictures their textures

void BM_GameDrawnFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const engine::Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const std::unique_ptr<engine::GlesOffscreenContext> context = engine::GlesOffscreenContext::Create(width, height);
    if (!context) {
        state.SkipWithError("no OpenGL ES context (no GPU nor Mesa here?): nothing to draw with");
        return;
    }
    engine::Screen::SetSize(size);
    {
        GameWorld world(std::nullopt);
        engine::RenderWorld& render = engine::RenderWorld::Current();
        render.SetScreenSize(size);
        render.SetDrawsEveryFrame(true);
        std::unique_ptr<engine::GlesRenderBackend> backend = engine::GlesRenderBackend::Create();
        if (!backend) {
            state.SkipWithError("the OpenGL ES backend did not start (the log says why)");
            return;
        }
        render.SetBackend(std::move(backend));
        const auto frame = [&] {
            world.App().Step(GameWorld::kFrameSeconds);
            glFinish();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        engine::FrameStats stats;
        for (auto _ : state) {
            const double cpuFrom = engine::FrameStats::CpuMs();
            const double wallFrom = engine::FrameStats::WallMs();
            frame();
            stats.Record(engine::FrameStats::WallMs() - wallFrom, engine::FrameStats::CpuMs() - cpuFrom,
                         render.Backend().DrawCallsLastFrame());
        }
        const engine::FrameStats::Summary summary = stats.Summarize();
        state.counters["frame_median_ms"] = summary.p50Ms;
        state.counters["frame_p99_ms"] = summary.p99Ms;
        state.counters["cpu_ms/frame"] = summary.cpuMs;
        state.counters["draws/frame"] = summary.draws;
        render.SetBackend(nullptr);
    }
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
}
BENCHMARK(BM_GameDrawnFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

}  // namespace skyroutes::bench
