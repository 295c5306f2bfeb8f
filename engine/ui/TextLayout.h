// TextLayout: where each character of a label goes inside its rect. Lines break at '\n' and, with
// wrapping, at the last space that keeps a line inside the width (a word longer than the width
// breaks where it overflows); the space a line breaks at is not drawn. Lines stack from the top,
// each as tall as its largest character's line height times the line spacing, and the block is
// aligned in the rect as the anchor says. With a smallest size set, text that would overflow its
// rect or break a word is laid out at the largest size between that and its own that fits.
// Coordinates are the rect's own units, origin at its bottom-left corner.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/TextSettings.h"
#include "engine/ui/UiRect.h"

namespace engine {

class TextLayout {
public:
    struct Glyph {
        char32_t codePoint = 0;
        std::size_t run = 0;  // index into the runs laid out
        float size = 0.0f;    // font size it is drawn at
        UiRect box;           // advance by line height
    };
    struct Line {
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float top = 0.0f;
        float height = 0.0f;
        float width = 0.0f;
    };

    static TextLayout Build(const std::vector<TextRun>& runs, const TextSettings& settings, Vec2 rectSize,
                            const FontMetrics& metrics = FontMetrics::Default());

    // Characters drawn, line by line; line breaks and the spaces lines wrap at are left out.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const std::vector<Line>& Lines() const { return lines; }
    // The glyph whose box holds `point`, or null.
    const Glyph* GlyphAt(Vec2 point) const;

private:
    struct Pending {
        char32_t codePoint;
        std::size_t run;
        float size;
        float advance;
    };
    using Spans = std::vector<std::pair<std::size_t, std::size_t>>;
    // The layout at `scale` times every run's size; `fits` tells whether it stays inside the rect
    // with every word whole.
    static TextLayout BuildScaled(const std::vector<TextRun>& runs, const TextSettings& settings, Vec2 rectSize,
                                  const FontMetrics& metrics, float scale, bool& fits);
    // Splits the characters into lines: each entry is [first, last) of `chars` to draw.
    // `brokeWord` tells whether a word had to break where it overflowed.
    static Spans BreakLines(const std::vector<Pending>& chars, bool wrap, float width, bool& brokeWord);
    // The lines of the narrowest width, down to an even share of `width`, that still breaks
    // `chars` into no more lines than `width` does, and breaks no word.
    static Spans BalancedLines(const std::vector<Pending>& chars, float width, const Spans& atWidth);
    void Place(const std::vector<Pending>& chars, const Spans& spans, const TextSettings& settings, Vec2 rectSize,
               const FontMetrics& metrics);
    bool Inside(Vec2 rectSize) const;

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
};

}  // namespace engine
