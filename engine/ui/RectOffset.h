// RectOffset: distances in from the four edges of a rect (a layout group's padding).
#pragma once

namespace engine {

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

}  // namespace engine
