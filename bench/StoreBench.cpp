// Benchmarks of engine::Store: the cost of a durable commit by batch size, and of a read.
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A store on a fresh file in its own temporary folder, removed afterwards.
struct BenchStore {
    std::filesystem::path dir;
    engine::Store store;

    BenchStore() {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("skyroutes-store-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        store.Open(dir / "prefs.sqlite");
    }
    ~BenchStore() {
        store.Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

std::vector<std::string> Keys(std::int64_t count) {
    std::vector<std::string> keys;
    for (std::int64_t i = 0; i < count; ++i) keys.push_back("city-" + std::to_string(i) + "-passengers");
    return keys;
}

// Only the commit is timed; the writes into memory are set up with the clock paused.
void BM_StoreSaveChangedKeys(benchmark::State& state) {
    const auto keys = Keys(state.range(0));
    BenchStore bench;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (const auto& key : keys) bench.store.SetInt(key, round);
        state.ResumeTiming();
        if (!bench.store.Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
}
BENCHMARK(BM_StoreSaveChangedKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StoreGetIntHit(benchmark::State& state) {
    const auto keys = Keys(1000);
    BenchStore bench;
    for (const auto& key : keys) bench.store.SetInt(key, 7);
    bench.store.Save();
    const std::string& key = keys[500];
    for (auto _ : state) benchmark::DoNotOptimize(bench.store.GetInt(key));
}
BENCHMARK(BM_StoreGetIntHit);

}  // namespace
