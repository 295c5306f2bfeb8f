#include "game/flights/LandingBatcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Numbers.h"

namespace skyroutes {

void LandingBatcher::Expect(std::vector<Landing> landings) {
    Clear();
    // A landing already due (or an unreadable time) counts as at the start of the pause.
    for (Landing& landing : landings)
        if (!(landing.at > 0.0f)) landing.at = 0.0f;
    ahead = std::move(landings);
    std::stable_sort(ahead.begin(), ahead.end(), [](const Landing& a, const Landing& b) { return a.at < b.at; });
}

void LandingBatcher::Clear() {
    ahead.clear();
    next = 0;
    paused = 0.0f;
    open = {};
}

// Landings are taken in time order, so one long step closes a batch before a later landing starts
// the next.
std::vector<LandingBatcher::Batch> LandingBatcher::Follow(float seconds) {
    std::vector<Batch> closed;
    if (seconds > 0.0f && std::isfinite(seconds)) paused += seconds;
    for (; next < ahead.size() && ahead[next].at <= paused; ++next) {
        if (open.planes > 0 && ahead[next].at > openEnds) Close(closed);
        Join(ahead[next]);
    }
    if (open.planes > 0 && paused >= openEnds) Close(closed);
    return closed;
}

void LandingBatcher::Join(const Landing& landing) {
    if (open.planes == 0) openEnds = landing.at + kBatchSeconds;
    ++open.planes;
    open.coins = engine::SaturatingAdd(open.coins, std::max(0, landing.coins));
}

void LandingBatcher::Close(std::vector<Batch>& closed) {
    closed.push_back(open);
    open = {};
}

}  // namespace skyroutes
