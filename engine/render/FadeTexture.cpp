/*
 * Draws a white picture whose alpha depends on the row alone, easing from the opaque edge to the
 * clear one.
 */
#include "engine/render/FadeTexture.h"

#include <cmath>
#include <cstdint>

namespace engine {

PixelImage FadeTexture::Make(Edge opaque) {
    PixelImage image(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        // Measured at the row's centre: the row nearest the opaque edge gives 0.5 / 64, whose
        // alpha still rounds to 255.
        const float fromOpaque = (static_cast<float>(opaque == Edge::Top ? row : kHeight - 1 - row) + 0.5f) / kHeight;
        const float clear = fromOpaque * fromOpaque * (3.0f - 2.0f * fromOpaque);  // smoothstep
        const auto alpha = static_cast<std::uint8_t>(std::lround((1.0f - clear) * 255.0f));
        for (int column = 0; column < kWidth; ++column) {
            std::uint8_t* pixel = image.Pixel(column, row);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = alpha;
        }
    }
    return image;
}

}  // namespace engine
