// GlyphPainter: pen advance, centring and stamping glyph coverage.
#include "engine/render/GlyphPainter.h"

#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr float kCapitalHeight = 0.72f;  // of the em, near enough for Latin faces
}  // namespace

// Adds up the same advances that Paint moves its pen by, so PaintCentred's half width matches what
// is drawn. Empty text gives 0.
float GlyphPainter::Width(const Font& face, std::string_view text, float pixelSize) {
    float width = 0.0f;
    for (const char32_t c : utf8::Decode(text)) width += face.Advance(c, pixelSize);
    return width;
}

void GlyphPainter::Paint(PixelImage& image, const Font& face, std::string_view text, float pixelSize, Vec2 pen,
                         Color color) {
    float x = pen.x;
    // Rounded once for the whole run, so every glyph stands on the same pixel row.
    const int baseline = static_cast<int>(std::lround(pen.y));
    for (const char32_t c : utf8::Decode(text)) {
        const Font::Bitmap bitmap = face.Rasterize(c, pixelSize);
        // Only the drawn position is rounded, while x keeps its fraction: advances of 7.4 from 0
        // put glyphs at 0, 7 and 15, where rounding x itself would drift to 14. As y runs down, a
        // baseline of 40 and a top of 12 start the bitmap at row 28.
        Stamp(image, bitmap, static_cast<int>(std::lround(x)) + bitmap.left, baseline - bitmap.top, color);
        x += face.Advance(c, pixelSize);
    }
}

void GlyphPainter::PaintCentred(PixelImage& image, const Font& face, std::string_view text, float pixelSize,
                                Vec2 centre, Color color) {
    // The baseline goes half a capital's height below the centre: at 100 pixels that is 36 down,
    // so capitals reach 36 above and 36 below.
    const Vec2 pen{centre.x - Width(face, text, pixelSize) * 0.5f, centre.y + pixelSize * kCapitalHeight * 0.5f};
    Paint(image, face, text, pixelSize, pen, color);
}

void GlyphPainter::PaintIcon(PixelImage& image, const Font& face, char32_t codePoint, float pixelSize, Vec2 centre,
                             Color color) {
    const Font::Bitmap bitmap = face.Rasterize(codePoint, pixelSize);
    // The bearings left and top are ignored here, since the box itself is centred.
    Stamp(image, bitmap, static_cast<int>(std::lround(centre.x - bitmap.width * 0.5f)),
          static_cast<int>(std::lround(centre.y - bitmap.height * 0.5f)), color);
}

void GlyphPainter::Stamp(PixelImage& image, const Font::Bitmap& bitmap, int left, int top, Color color) {
    for (int row = 0; row < bitmap.height; ++row)
        for (int column = 0; column < bitmap.width; ++column)
            image.Blend(left + column, top + row, color,
                        bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column] / 255.0f);
}

}  // namespace engine
