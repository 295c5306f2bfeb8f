/*
 * Loop arithmetic on a record's timeline, where the loops begin after the delay.
 */
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

namespace engine {

double TweenRecord::EndPosition() const {
    if (!Endless()) return FullDuration();
    return delay + static_cast<double>(duration) * static_cast<double>(LoopAt(position) + 1);
}

std::int64_t TweenRecord::LoopAt(double at) const {
    if (!(duration > 0.0f) || at <= delay) return 0;
    // With delay 1, duration 2 and 3 loops, position 7 gives 3, held to 2.
    const auto index = static_cast<std::int64_t>(std::floor((at - delay) / duration));
    return Endless() ? index : std::min<std::int64_t>(index, loops - 1);
}

}  // namespace engine
