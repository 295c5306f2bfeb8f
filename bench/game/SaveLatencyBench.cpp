// Benchmark of the store's Save() in play: the full world runs for one timed-save interval, so the
// save commits exactly the keys the game changed in that time (bars, airport cycles, time save),
// durably (WAL, synchronous=FULL). In the same iterations, for comparison, the whole store as text
// is written to a plain file the usual durable way: a temporary file, fsync, rename.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "GameWorld.h"
#include "TimeSamples.h"
#include "engine/io/DataFolder.h"
#include "engine/store/Store.h"

namespace skyroutes::bench {

namespace {

constexpr int kSaves = 60;

std::string StoreAsText() {
    std::string text;
    for (const auto& [key, value] : engine::Store::Main().Dump()) {
        text += key;
        text += '\t';
        text += std::visit([](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
            else return std::to_string(v);
        }, value);
        text += '\n';
    }
    return text;
}

bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = written && ::fsync(fd) == 0;
    ::close(fd);
    return synced && std::rename(temporary.c_str(), file.c_str()) == 0;
}

void BM_StoreSaveInPlay(benchmark::State& state) {
    GameWorld world(std::nullopt);
    engine::Store& store = engine::Store::Main();
    const std::filesystem::path plain = engine::DataFolder::Join("prefs.txt");
    TimeSamples saves(kSaves), rewrites(kSaves);
    double keys = 0.0, bytes = 0.0;
    store.Save();
    for (auto _ : state) {
        // Short of the timed save by two frames, so the store's own timer has not committed yet.
        world.App().Advance(engine::Store::kAutoSaveSeconds - 2.0 * GameWorld::kFrameSeconds, GameWorld::kFrameSeconds);
        keys += static_cast<double>(store.PendingChangeCount());
        bool saved = false;
        saves.Time([&] { saved = store.Save(); });
        const std::string text = StoreAsText();
        bytes += static_cast<double>(text.size());
        bool rewritten = false;
        rewrites.Time([&] { rewritten = WriteDurably(plain, text); });
        if (!saved || !rewritten) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    saves.Report(state, "store_save");
    rewrites.Report(state, "file_rewrite");
    state.counters["keys/save"] = keys / static_cast<double>(state.iterations());
    state.counters["file_bytes"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StoreSaveInPlay)->Iterations(kSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace skyroutes::bench
