// Screen: the size in pixels of what the UI is drawn on. The window backend sets it from the
// window; headless runs keep the default portrait phone size or what --size gives.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class Screen {
public:
    static constexpr Vec2 kDefaultSize{1080.0f, 1920.0f};

    static Vec2 Size() { return size; }
    static float Width() { return size.x; }
    static float Height() { return size.y; }
    // Wider than tall: a phone turned on its side, or a desktop window.
    static bool Landscape() { return size.x > size.y; }
    // Sizes below one pixel on either side are refused with a log line.
    static void SetSize(Vec2 pixels);

private:
    static inline Vec2 size = kDefaultSize;
};

}  // namespace engine
