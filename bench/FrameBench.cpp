// Benchmarks of a whole frame (Application::Step) over 1,000 nodes with 3 components each, alone,
// with 1,000 running tweens, and with 1,000 routines waiting far ahead; with heap allocations.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

// With three components on each node, a frame makes 3,000 Update calls.
constexpr int kNodes = 1000;
constexpr int kComponentsPerNode = 3;
constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public Component {
public:
    // Does next to nothing, so the time measured is the engine's cost of reaching the component.
    void Update() override { ++ticks; }
    // At 1/60 s a step this takes 60 million steps to end, so the routine is meant to stay waiting
    // throughout.
    Routine WaitALongTime() { co_await WaitForSeconds(1.0e6f); }
    int ticks = 0;
};

enum class Load { ComponentsOnly, WithTweens, WithWaitingRoutines };

void BM_FrameStep(benchmark::State& state) {
    const auto load = static_cast<Load>(state.range(0));
    Application app;
    Scene& scene = app.Scenes().ActiveScene();
    for (int i = 0; i < kNodes; ++i) {
        Node& node = scene.CreateNode(std::to_string(i));
        Ticker* first = nullptr;
        for (int c = 0; c < kComponentsPerNode; ++c) {
            Ticker& ticker = node.AddComponent<Ticker>();
            // Only the first Ticker starts a routine, which gives 1,000 routines rather than
            // 3,000.
            if (!first) first = &ticker;
        }
        // Endless loops keep the number of running tweens constant, however many iterations are
        // run.
        if (load == Load::WithTweens) Tween::LocalMove(node, {1, 2, 3}, 1.5f).SetLoops(-1, LoopType::Yoyo);
        if (load == Load::WithWaitingRoutines) first->StartCoroutine(first->WaitALongTime());
    }
    app.Step(kFrame);  // Starts run and tweens take their start values
    // Read after the first step, so building the scene and starting its components don't count
    // towards the allocations per iteration.
    const std::uint64_t before = engine_bench::Allocations();
    for (auto _ : state) app.Step(kFrame);
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(engine_bench::Allocations() - before) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameStep)
    ->ArgName("load")
    ->Arg(static_cast<int>(Load::ComponentsOnly))
    ->Arg(static_cast<int>(Load::WithTweens))
    ->Arg(static_cast<int>(Load::WithWaitingRoutines))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
