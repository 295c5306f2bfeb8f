// Benchmarks of the tween manager alone: a frame of 1,000 or 64,000 running tweens (loose, or 1,000
// inside sequences), and a tween's whole life, each with its heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/AlphaTarget.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Faded : public Component, public AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 1.0f;
};

// The kinds the game runs most, in equal shares, each looping for ever so every frame is steady.
Tween StartTween(Node& node, int index) {
    switch (index % 4) {
        case 0: return Tween::LocalMove(node, {1, 2, 3}, 1.5f);
        case 1: return Tween::Scale(node, 1.2f, 1.0f);
        case 2: return Tween::LocalRotate(node, Vec3{0, 90, 0}, 2.0f);
        default: return Tween::Fade(node.AddComponent<Faded>(), 0.3f, 1.0f).SetEase(Ease::Linear);
    }
}

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(engine_bench::Allocations() - before) / static_cast<double>(state.iterations()));
}

// A frame of `tweens` running tweens; ns/tween is the frame's time shared out among them.
void BM_TweenFrame(benchmark::State& state) {
    Application app;
    Scene& scene = app.Scenes().ActiveScene();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) StartTween(scene.CreateNode(std::to_string(i)), i).SetLoops(-1, LoopType::Yoyo);
    TweenManager& tweens = TweenManager::Current();
    tweens.Update(kFrame, kFrame);  // every tween takes its start value
    const std::uint64_t before = engine_bench::Allocations();
    for (auto _ : state) tweens.Update(kFrame, kFrame);
    ReportAllocations(state, before);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.counters["ns/tween"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->ArgName("tweens")->Arg(kTweens)->Arg(64 * kTweens)->Unit(benchmark::kMicrosecond);

// The same 1,000 tweens laid out as 100 sequences of 10 appended tweens, looping for ever.
void BM_TweenFrame1000InSequences(benchmark::State& state) {
    Application app;
    Scene& scene = app.Scenes().ActiveScene();
    for (int s = 0; s < kTweens / 10; ++s) {
        Sequence sequence = Sequence::Create().SetLoops(-1, LoopType::Yoyo);
        for (int i = 0; i < 10; ++i) sequence.Append(StartTween(scene.CreateNode(std::to_string(s * 10 + i)), i));
    }
    TweenManager& tweens = TweenManager::Current();
    tweens.Update(kFrame, kFrame);
    const std::uint64_t before = engine_bench::Allocations();
    for (auto _ : state) tweens.Update(kFrame, kFrame);
    ReportAllocations(state, before);
}
BENCHMARK(BM_TweenFrame1000InSequences)->Unit(benchmark::kMicrosecond);

// Start a tween, play it to its end and let it go: reused slots make this allocation-free too.
void BM_TweenStartAndFinish(benchmark::State& state) {
    Application app;
    Node& node = app.Scenes().ActiveScene().CreateNode("n");
    TweenManager& tweens = TweenManager::Current();
    Tween::Scale(node, 2.0f, 0.0f);
    tweens.Update(kFrame, kFrame);
    const std::uint64_t before = engine_bench::Allocations();
    for (auto _ : state) {
        Tween::Scale(node, 2.0f, 0.0f).SetEase(Ease::OutBounce);
        tweens.Update(kFrame, kFrame);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_TweenStartAndFinish);

}  // namespace
