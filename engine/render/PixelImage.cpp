// PixelImage: straight-alpha "over" blending of one pixel.
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Mixes one colour into one stored pixel by weighing both by alpha in 0 to 1 floats and rounding
// back to bytes.
void PixelImage::Blend(int x, int y, Color color, float coverage) {
    if (coverage <= 0.0f || !Contains(x, y)) return;
    std::uint8_t* pixel = Pixel(x, y);
    const float a = color.a * std::min(coverage, 1.0f);
    const float under = pixel[3] / 255.0f;
    const float out = a + under * (1.0f - a);
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        // Dividing by the new alpha returns to straight alpha: half-covered red over a transparent
        // pixel stays 255 red, with alpha 128.
        const float mixed = (channels[c] * a + pixel[c] / 255.0f * under * (1.0f - a)) / std::max(out, 1e-6f);
        pixel[c] = static_cast<std::uint8_t>(std::lround(mixed * 255.0f));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

}  // namespace engine
