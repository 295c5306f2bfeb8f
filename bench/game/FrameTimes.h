// FrameTimes: the wall time of each timed frame of a benchmark, for the median and the tail that
// Google Benchmark's mean hides (a frame that commits the store costs far more than the rest).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace skyroutes::bench {

class FrameTimes {
public:
    explicit FrameTimes(std::int64_t expected) { micros.reserve(static_cast<std::size_t>(expected)); }

    template <class F>
    void Time(F&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        micros.push_back(spent.count());
    }
    // Adds `frame_median_us`, `frame_p99_us` and `frame_max_us` to the benchmark's counters.
    void Report(benchmark::State& state);

private:
    double At(double share);
    std::vector<double> micros;
};

}  // namespace skyroutes::bench
