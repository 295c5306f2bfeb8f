// FontMetrics: how wide characters are and how tall a line is, for laying out text. The default is
// FixedRatioFontMetrics, so headless runs and tests lay out the same everywhere; the renderer
// plugs in the real glyph metrics of its font.
#pragma once

#include <memory>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The horizontal advance of one character at `fontSize`, in the same units.
    virtual float Advance(char32_t codePoint, float fontSize, bool bold) const = 0;
    // The distance between the tops of two lines at `fontSize`, before line spacing.
    virtual float LineHeight(float fontSize) const = 0;

    static const FontMetrics& Default();
    // Null restores the fixed-ratio metrics.
    static void SetDefault(std::shared_ptr<const FontMetrics> metrics);

private:
    static std::shared_ptr<const FontMetrics>& Current();
};

}  // namespace engine
