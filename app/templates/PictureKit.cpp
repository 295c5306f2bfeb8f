/*
 * Each shape function returns a closure that captures its geometry by value, so shapes can be
 * nested and outlive their arguments. Nothing is drawn until Fill samples the finished shape at
 * pixel centres and blends the colour by the resulting coverage.
 */
#include "app/templates/PictureKit.h"

#include <algorithm>
#include <cmath>

namespace skyroutes::picture {

namespace {

// The edge ramp is one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

void Fill(engine::PixelImage& image, engine::Color color, const Shape& shape) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.Blend(x, y, color, Coverage(shape(x + 0.5f, y + 0.5f)));
}

Shape Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Ring(float cx, float cy, float radius, float width) {
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - radius) - width * 0.5f; };
}

Shape RoundedBox(float left, float top, float right, float bottom, float corner) {
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    // Half extents of the inner box, which the corner radius then grows back; keep corner within
    // half the shorter side. Width 100 with corner 10 gives hx 40.
    const float hx = (right - left) * 0.5f - corner, hy = (bottom - top) * 0.5f - corner;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        // The hypot term measures outside the inner box, the min term inside it; one of them is
        // always zero.
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
    };
}

Shape Segment(float x0, float y0, float x1, float y1, float width) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        // The floor avoids dividing by zero when both ends coincide, which leaves a round dot.
        const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
        const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.0f, 1.0f);
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width * 0.5f;
    };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Unite(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Subtract(Shape a, Shape b) {
    // Negating b swaps its inside and outside.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

}  // namespace skyroutes::picture
