// Benchmarks of one frame of the scene "Game" headless on a full-world save (every city unlocked,
// a plane bought for every unlocked airport, all of them in the air): the game's own world, and
// generated worlds of 10, 100 and 1,000 airports to show how a frame grows with the airports.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "../AllocationCounter.h"
#include "TimeSamples.h"
#include "GameWorld.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SKYROUTES_HAS_CALLGRIND 1
#endif

namespace skyroutes::bench {

namespace {

// Under callgrind with `--instr-atstart=no` only the timed frames are instrumented: building and
// settling the world runs uninstrumented, many times faster.
void InstrumentFrames([[maybe_unused]] bool on) {
#ifdef SKYROUTES_HAS_CALLGRIND
    if (on)
        CALLGRIND_START_INSTRUMENTATION;
    else
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

// Twenty seconds of play: enough frames for a steady median and for ten of the store's timed commits.
constexpr int kTimedFrames = 1200;

void TimeFrames(benchmark::State& state, GameWorld& world) {
    if (world.FlightsUnderWay() != world.Planes()) {
        const std::string error = "only " + std::to_string(world.FlightsUnderWay()) + " of " +
                                  std::to_string(world.Planes()) + " saved flights are under way";
        state.SkipWithError(error.c_str());
        return;
    }
    TimeSamples times(state.max_iterations);
    const std::uint64_t before = engine_bench::Allocations();
    InstrumentFrames(true);
    for (auto _ : state) times.Time([&] { world.App().Step(GameWorld::kFrameSeconds); });
    InstrumentFrames(false);
    times.Report(state, "frame");
    state.counters["airports"] = world.Airports();
    state.counters["flying"] = world.Planes();
    state.counters["allocs/frame"] = static_cast<double>(engine_bench::Allocations() - before) /
                                     static_cast<double>(state.iterations());
}

void BM_GameFrameFullWorld(benchmark::State& state) {
    GameWorld world(std::nullopt);
    TimeFrames(state, world);
}
BENCHMARK(BM_GameFrameFullWorld)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GameFrameGeneratedWorld(benchmark::State& state) {
    GameWorld world(static_cast<int>(state.range(0)));
    TimeFrames(state, world);
}
BENCHMARK(BM_GameFrameGeneratedWorld)
    ->ArgName("airports")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

}  // namespace skyroutes::bench
