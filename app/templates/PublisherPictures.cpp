// PublisherPictures: shapes with soft edges (one pixel of coverage falloff), straight alpha.
#include "app/templates/PublisherPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

constexpr engine::Color kGold = engine::Color::Hex(0xF9C74F);
constexpr engine::Color kSky = engine::Color::Hex(0x2E86DE);
constexpr engine::Color kWhite = engine::Color::White();

// Coverage of a pixel by a shape whose signed distance (negative inside) is `distance` pixels.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Lays `color` over the pixel with the given coverage.
void Blend(engine::PixelImage& image, int x, int y, engine::Color color, float coverage) {
    if (coverage <= 0.0f) return;
    std::uint8_t* pixel = image.Pixel(x, y);
    const float a = color.a * coverage;
    const float under = pixel[3] / 255.0f;
    const float out = a + under * (1.0f - a);
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float mixed = (channels[c] * a + pixel[c] / 255.0f * under * (1.0f - a)) / std::max(out, 1e-6f);
        pixel[c] = static_cast<std::uint8_t>(std::lround(mixed * 255.0f));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

// Paints every pixel by how much of it `shape` (the signed distance at a point) covers.
template <class Shape>
void Fill(engine::PixelImage& image, engine::Color color, Shape shape) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) Blend(image, x, y, color, Coverage(shape(x + 0.5f, y + 0.5f)));
}

auto Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

auto Ring(float cx, float cy, float radius, float width) {
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - radius) - width * 0.5f; };
}

auto RoundedBox(float left, float top, float right, float bottom, float corner) {
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    const float hx = (right - left) * 0.5f - corner, hy = (bottom - top) * 0.5f - corner;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
    };
}

// A gold ring holding a white dot, and three white bars beside it for the studio's name.
engine::PixelImage StudioLogo() {
    engine::PixelImage image(360, 180);
    Fill(image, kGold, Ring(90.0f, 90.0f, 62.0f, 16.0f));
    Fill(image, kWhite, Circle(90.0f, 90.0f, 26.0f));
    Fill(image, kWhite, RoundedBox(180.0f, 50.0f, 330.0f, 72.0f, 11.0f));
    Fill(image, kWhite, RoundedBox(180.0f, 84.0f, 300.0f, 106.0f, 11.0f));
    Fill(image, kGold, RoundedBox(180.0f, 118.0f, 260.0f, 134.0f, 8.0f));
    return image;
}

// A sky-blue tile with a gold sun and a white globe ring crossing it.
engine::PixelImage AppIcon() {
    engine::PixelImage image(256, 256);
    Fill(image, kSky, RoundedBox(0.0f, 0.0f, 256.0f, 256.0f, 48.0f));
    Fill(image, kGold, Circle(168.0f, 92.0f, 40.0f));
    Fill(image, kWhite, Ring(112.0f, 148.0f, 64.0f, 12.0f));
    return image;
}

}  // namespace

void PublisherPictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kStudioLogo, StudioLogo());
    library.Register(kAppIcon, AppIcon());
}

}  // namespace skyroutes
