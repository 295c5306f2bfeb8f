// GlyphPainter: glyphs painted into pictures that are made rather than loaded (name plates, icon
// badges, logos), from the same faces and bitmaps the UI draws text and icons with, so a made
// picture and a live label look alike.
#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Font.h"
#include "engine/render/PixelImage.h"

namespace engine {

class GlyphPainter {
public:
    // How wide `text` (UTF-8) is at `pixelSize`.
    static float Width(const Font& face, std::string_view text, float pixelSize);
    // Paints `text` with the left end of its baseline at `pen` (pixels, y down).
    static void Paint(PixelImage& image, const Font& face, std::string_view text, float pixelSize, Vec2 pen,
                      Color color);
    // Paints `text` centred on `centre` across, its capitals' middle on `centre` up and down.
    static void PaintCentred(PixelImage& image, const Font& face, std::string_view text, float pixelSize, Vec2 centre,
                             Color color);
    // Paints one glyph (an icon) at `pixelSize` with its own box centred on `centre`, as Icon draws.
    static void PaintIcon(PixelImage& image, const Font& face, char32_t codePoint, float pixelSize, Vec2 centre,
                          Color color);

private:
    static void Stamp(PixelImage& image, const Font::Bitmap& bitmap, int left, int top, Color color);
};

}  // namespace engine
