// PictureKit: paints the game's own pictures from signed-distance shapes (negative inside), with
// one pixel of soft edge and straight alpha, so every drawn icon has the same finish.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"

namespace skyroutes::picture {

// The signed distance, in pixels, from a point of the picture to a shape's edge.
using Shape = std::function<float(float x, float y)>;

// Lays `color` over every pixel by how much of it `shape` covers.
void Fill(engine::PixelImage& image, engine::Color color, const Shape& shape);

Shape Circle(float cx, float cy, float radius);
Shape Ring(float cx, float cy, float radius, float width);
Shape RoundedBox(float left, float top, float right, float bottom, float corner);
// A straight stroke from (x0, y0) to (x1, y1) with round ends.
Shape Segment(float x0, float y0, float x1, float y1, float width);
// Inside both / inside either / inside the first and not the second.
Shape Intersect(Shape a, Shape b);
Shape Unite(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);

}  // namespace skyroutes::picture
