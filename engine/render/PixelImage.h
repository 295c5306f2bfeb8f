// PixelImage: an RGBA picture in memory, 8 bits a channel, straight alpha, top row first, as images
// load from files and as textures upload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelImage {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * kChannels, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* Pixel(int x, int y) { return pixels.data() + Offset(x, y); }
    const std::uint8_t* Pixel(int x, int y) const { return pixels.data() + Offset(x, y); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Lays `color` over the pixel, `coverage` (0 to 1) of it; outside the picture nothing happens.
    void Blend(int x, int y, Color color, float coverage);

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

}  // namespace engine
