/*
 * Turns recorded step times into three counters under the caller's prefix, each a real sample
 * picked by rank.
 */
#include "TimeSamples.h"

#include <algorithm>
#include <cmath>

namespace skyroutes::bench {

double TimeSamples::At(double share) {
    if (micros.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(micros.size() - 1)));
    // Partial ordering is enough for one rank, but it reorders micros, so recording order is lost.
    std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(index), micros.end());
    return micros[index];
}

void TimeSamples::Report(benchmark::State& state, const std::string& name) {
    state.counters[name + "_median_us"] = At(0.5);
    state.counters[name + "_p99_us"] = At(0.99);
    state.counters[name + "_max_us"] = At(1.0);
}

}  // namespace skyroutes::bench
