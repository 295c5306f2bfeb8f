/*
 * Publishes the median, 99th percentile and maximum of the recorded frame times, each one a real
 * sample picked by rank.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace skyroutes::bench {

double FrameTimes::At(double share) {
    if (micros.empty()) return 0.0;
    // Nearest rank: for 1200 samples, 0.99 * 1199 is 1187.01, so index 1187.
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(micros.size() - 1)));
    std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(index), micros.end());
    return micros[index];
}

void FrameTimes::Report(benchmark::State& state) {
    state.counters["frame_median_us"] = At(0.5);
    state.counters["frame_p99_us"] = At(0.99);
    state.counters["frame_max_us"] = At(1.0);
}

}  // namespace skyroutes::bench
