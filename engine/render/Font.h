// Font: one TrueType face read with stb_truetype: advances and line metrics at any size, and glyph
// bitmaps for the drawer's atlas. Sizes are em sizes (the font size of a label), so a glyph's
// advance is the same number the layout adds up and the drawer steps by.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Font {
public:
    // Coverage of one glyph, 0 to 255 a pixel, top row first.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  // from the pen position to the first column, in pixels
        int top = 0;   // from the baseline up to the first row, in pixels
        std::vector<std::uint8_t> coverage;
    };

    // Null, with a log line, when the file cannot be read or is not a TrueType font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Unique among the faces of the process, so caches can key glyphs of several faces apart.
    std::uint32_t Id() const { return id; }
    // Whether the face has a glyph of its own for the code point (else it draws its "missing" box).
    bool HasGlyph(char32_t codePoint) const;
    float Advance(char32_t codePoint, float size) const;
    float Ascent(float size) const { return ascent * size; }
    float LineHeight(float size) const { return lineHeight * size; }
    Bitmap Rasterize(char32_t codePoint, float pixelSize) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> loaded);
    float EmAdvance(char32_t codePoint) const;

    static constexpr std::size_t kCachedAdvances = 128;  // ASCII, looked up on every layout

    std::unique_ptr<Face> face;
    std::uint32_t id = 0;
    float ascent = 0.0f;  // both per em
    float lineHeight = 0.0f;
    std::array<float, kCachedAdvances> asciiAdvances{};
};

}  // namespace engine
