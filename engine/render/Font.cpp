// Font: stb_truetype, compiled here and nowhere else.
#include "engine/render/Font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

// The file is mapped, not read: stb_truetype reads it in place and touches only the tables and
// glyphs asked for, so most of a face's megabyte never becomes resident.
struct Font::Face {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to ems

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (data) munmap(const_cast<unsigned char*>(data), size);
    }

    bool Map(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return false;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (mapped != MAP_FAILED) {
                data = static_cast<const unsigned char*>(mapped);
                size = static_cast<std::size_t>(status.st_size);
            }
        }
        close(descriptor);
        return data != nullptr;
    }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    if (!face->Map(file)) {
        Log::Warning("Font: [" + file.string() + "] could not be read");
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->data, 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data, offset)) {
        Log::Warning("Font: [" + file.string() + "] is not a TrueType font");
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> loaded) : face(std::move(loaded)) {
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    int ascender = 0, descender = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascender, &descender, &lineGap);
    ascent = static_cast<float>(ascender) * face->emScale;
    lineHeight = static_cast<float>(ascender - descender + lineGap) * face->emScale;
    for (std::size_t c = 0; c < kCachedAdvances; ++c) asciiAdvances[c] = EmAdvance(static_cast<char32_t>(c));
}

Font::~Font() = default;

float Font::EmAdvance(char32_t codePoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codePoint), &advance, &bearing);
    return static_cast<float>(advance) * face->emScale;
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
    bitmap.top = -y0;
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};  // spaces and other blank glyphs
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    stbtt_MakeCodepointBitmap(&face->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                              scale, static_cast<int>(codePoint));
    return bitmap;
}

}  // namespace engine
