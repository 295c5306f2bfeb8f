/*
 * Keeps sizes and positions as keys sorted by text scale. At interpolates between the two keys
 * around the current factor, and Apply writes the result to the rect. Each key setter applies at
 * once; Apply skips an empty list, because At reads the first key unchecked.
 */
#include "engine/ui/ScalesWithText.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/TextScale.h"

namespace engine {

ScalesWithText& ScalesWithText::On(Node& node, Axes axes) {
    const RectData before = node.EnsureRect();
    ScalesWithText& scales = node.AddComponent<ScalesWithText>();  // enabled at once, before it has keys
    node.EnsureRect() = before;
    const float largest = static_cast<float>(TextScale::kLargestPercent) / 100.0f;
    const bool width = axes == Axes::Width || axes == Axes::Both;
    const bool height = axes == Axes::Height || axes == Axes::Both;
    const Vec2 grown{before.sizeDelta.x * (width ? largest : 1.0f), before.sizeDelta.y * (height ? largest : 1.0f)};
    scales.SizeAt(1.0f, before.sizeDelta);
    return axes == Axes::Neither ? scales : scales.SizeAt(largest, grown);
}

ScalesWithText& ScalesWithText::SizeAt(float scale, Vec2 size) {
    Put(sizes, scale, size);
    Apply();
    return *this;
}

ScalesWithText& ScalesWithText::PositionAt(float scale, Vec2 position) {
    // A lone key would hold at every scale, so the present position is first recorded as the one
    // for scale 1.
    if (positions.empty() && scale != 1.0f) Put(positions, 1.0f, GetNode().EnsureRect().anchoredPosition);
    Put(positions, scale, position);
    Apply();
    return *this;
}

void ScalesWithText::Put(Keys& keys, float scale, Vec2 value) {
    // The first key not below the scale is either the match to overwrite or the place to insert
    // that keeps the order.
    auto at = std::find_if(keys.begin(), keys.end(), [scale](const auto& key) { return key.first >= scale; });
    if (at != keys.end() && at->first == scale) at->second = value;
    else keys.insert(at, {scale, value});
}

Vec2 ScalesWithText::At(const Keys& keys, float scale) {
    if (scale <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [to, high] = keys[i];
        if (scale > to) continue;
        const auto& [from, low] = keys[i - 1];
        // With widths of 100 at scale 1 and 200 at scale 2, a factor of 1.5 gives 150. Put keeps
        // scales distinct, so the divisor is not zero.
        return low + (high - low) * ((scale - from) / (to - from));
    }
    return keys.back().second;
}

void ScalesWithText::Apply() {
    const float scale = TextScale::Factor();
    RectData& rect = GetNode().EnsureRect();
    if (!sizes.empty()) rect.sizeDelta = At(sizes, scale);
    if (!positions.empty()) rect.anchoredPosition = At(positions, scale);
}

}  // namespace engine
