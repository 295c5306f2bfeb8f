// Font: stb_truetype, compiled here and nowhere else.
#include "engine/render/Font.h"

#include <atomic>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/MappedFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

// Keeps the mapping and the stb_truetype state together, because info holds a pointer into the
// mapped bytes: the file must stay mapped for as long as info is used.
struct Font::Face {
    explicit Face(MappedFile mapped) : file(std::move(mapped)) {}
    const unsigned char* Data() const { return file.Bytes().data(); }

    MappedFile file;  // stb_truetype reads the file in place
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to ems
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    auto mapped = MappedFile::Open(file);
    if (!mapped) {
        Log::Warning("Font: [" + file.string() + "] could not be read");
        return nullptr;
    }
    // The mapping moves into its final owner before stbtt_InitFont stores a pointer to its bytes.
    auto face = std::make_unique<Face>(std::move(*mapped));
    const int offset = stbtt_GetFontOffsetForIndex(face->Data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->Data(), offset)) {
        Log::Warning("Font: [" + file.string() + "] is not a TrueType font");
        return nullptr;
    }
    // The constructor is private, out of reach of make_shared, hence the plain new.
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> loaded) : face(std::move(loaded)) {
    static std::atomic<std::uint32_t> lastId{0};
    // Ids start at 1, and the atomic increment keeps them distinct when faces load on several
    // threads.
    id = ++lastId;
    // Must be set before the advances are cached below, as EmAdvance multiplies by it.
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    int ascender = 0, descender = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascender, &descender, &lineGap);
    ascent = static_cast<float>(ascender) * face->emScale;
    // The descender is negative for a face that reaches below the baseline, so subtracting it adds
    // its depth: 1900, -500 and a gap of 0 make 2400 font units.
    lineHeight = static_cast<float>(ascender - descender + lineGap) * face->emScale;
    for (std::size_t c = 0; c < kCachedAdvances; ++c) asciiAdvances[c] = EmAdvance(static_cast<char32_t>(c));
}

// Defined here, where Face is complete, since the unique_ptr has to delete it.
Font::~Font() = default;

float Font::EmAdvance(char32_t codePoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codePoint), &advance, &bearing);
    return static_cast<float>(advance) * face->emScale;
}

bool Font::HasGlyph(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&face->info, static_cast<int>(codePoint)) != 0;
}

float Font::Advance(char32_t codePoint, float size) const {
    const float em = codePoint < kCachedAdvances ? asciiAdvances[codePoint] : EmAdvance(codePoint);
    return em * size;
}

Font::Bitmap Font::Rasterize(char32_t codePoint, float pixelSize) const {
    const float scale = face->emScale * pixelSize;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->info, static_cast<int>(codePoint), scale, scale, &x0, &y0, &x1, &y1);
    Bitmap bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    // stb_truetype's y grows downwards from the baseline, so a first row at -12 becomes a top of
    // 12.
    bitmap.top = -y0;
    // Returns a default bitmap, with left and top at 0 too.
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};  // spaces and other blank glyphs
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    stbtt_MakeCodepointBitmap(&face->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                              scale, static_cast<int>(codePoint));
    return bitmap;
}

}  // namespace engine
