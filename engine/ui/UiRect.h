// UiRect: an axis-aligned rectangle in canvas units (origin bottom-left, y up), as UI layout,
// hit-testing and the drawer use it.
#pragma once

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct UiRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static UiRect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Half-open, so a point on the edge two neighbours share belongs to one of them only.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Whether the two share any area; rects that only touch do not.
    bool Overlaps(const UiRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    // The overlap of two rects; empty (zero size) when they do not meet.
    UiRect Intersect(const UiRect& other) const {
        const Vec2 lo = glm::max(min, other.min);
        return {lo, glm::max(lo, glm::min(max, other.max))};
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
