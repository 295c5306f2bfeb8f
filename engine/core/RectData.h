// RectData: the layout record a UI node carries beside its transform (anchors, pivot, size).
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
