// RectMask: clips what lies below its node to the node's rect, for drawing and for the pointer
// alike (a scroll view's viewport carries one, so rows scrolled out of view cannot be tapped).
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectMask : public Component {
public:
    // The overlap of the rects of the enabled masks on `node` and above it, in canvas units;
    // nothing when no mask clips it.
    static std::optional<UiRect> ClipRect(const Node& node);
    static bool PassesMasks(const Node& node, Vec2 canvasPoint);
};

}  // namespace engine
