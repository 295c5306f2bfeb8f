#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenRecord::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    const int count = duration > 0.0f ? loops : 1;
    return static_cast<double>(delay) + static_cast<double>(duration) * count;
}

double TweenRecord::EndPosition() const {
    if (!Endless()) return FullDuration();
    return delay + static_cast<double>(duration) * static_cast<double>(LoopAt(position) + 1);
}

std::int64_t TweenRecord::LoopAt(double at) const {
    if (!(duration > 0.0f) || at <= delay) return 0;
    const auto index = static_cast<std::int64_t>(std::floor((at - delay) / duration));
    return Endless() ? index : std::min<std::int64_t>(index, loops - 1);
}

float TweenRecord::FractionAt(double at) const {
    if (!(duration > 0.0f)) return 1.0f;
    const std::int64_t index = LoopAt(at);
    const double within = std::max(0.0, at - delay) - static_cast<double>(index) * duration;
    const float fraction = std::clamp(static_cast<float>(within / duration), 0.0f, 1.0f);
    return LoopIsBackward(index) ? 1.0f - fraction : fraction;
}

void TweenRecord::Clear() {
    auto keptChildren = std::move(children);
    keptChildren.clear();
    *this = TweenRecord();
    children = std::move(keptChildren);
}

}  // namespace engine
