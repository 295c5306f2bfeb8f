// FadeTexture: white pictures whose alpha falls from opaque at one edge to clear at the other, for
// a soft edge over UI content (a scroll view's fades): an image tinted in the colour behind the
// content and stretched over the edge. Wide enough that filtering at the sides stays within a pixel
// or two of a screen-wide strip, and small enough to share the sprite atlas with the rest of the UI.
#pragma once

#include "engine/render/PixelImage.h"

namespace engine {

class FadeTexture {
public:
    static constexpr const char* kOpaqueTop = "fade-opaque-top";        // the texture names images use
    static constexpr const char* kOpaqueBottom = "fade-opaque-bottom";
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 64;

    enum class Edge { Top, Bottom };

    // Opaque at `opaque`, clear at the opposite edge, easing both ways so neither end shows a line.
    static PixelImage Make(Edge opaque);
};

}  // namespace engine
