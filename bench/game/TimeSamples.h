// TimeSamples: the wall time of each timed step of a benchmark (a frame, a save), for the median
// and the tail that Google Benchmark's mean hides: a frame that commits the store costs far more
// than the rest.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace skyroutes::bench {

class TimeSamples {
public:
    explicit TimeSamples(std::int64_t expected) { micros.reserve(static_cast<std::size_t>(expected)); }

    template <class F>
    void Time(F&& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        micros.push_back(spent.count());
    }
    // Adds `<name>_median_us`, `<name>_p99_us` and `<name>_max_us` to the benchmark's counters.
    void Report(benchmark::State& state, const std::string& name);

private:
    double At(double share);
    std::vector<double> micros;
};

}  // namespace skyroutes::bench
