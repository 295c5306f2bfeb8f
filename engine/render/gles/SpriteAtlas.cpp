// SpriteAtlas: shelf packing, the built-in shapes, glyph rasterising and picture packing.
#include "engine/render/gles/SpriteAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kPadding = 2;  // keeps linear filtering from bleeding neighbours in
constexpr int kWhiteSize = 4;
constexpr int kExactBelow = 24;  // pixel sizes below this are kept exact
constexpr float kStepsPerOctave = 12.0f;

// Code points take 21 bits and raster sizes 8 (kMaxGlyphPixels), so the face's id sits above them.
std::uint64_t GlyphKey(std::uint32_t face, char32_t codePoint, int pixelSize) {
    return (static_cast<std::uint64_t>(face) << 32) | (static_cast<std::uint64_t>(codePoint) << 8) |
           static_cast<std::uint64_t>(pixelSize);
}

// White with the given coverage: straight alpha over white texels leaves no dark fringes.
void PutCoverage(std::uint8_t* pixel, std::uint8_t coverage) {
    pixel[0] = pixel[1] = pixel[2] = 255;
    pixel[3] = coverage;
}
}  // namespace

// The floor of two disc sides (256) guarantees room for the white block and the disc, whose
// allocations are dereferenced unchecked.
SpriteAtlas::SpriteAtlas(int side) { StartAt(std::max(side, kDiscSize * 2)); }

int SpriteAtlas::SizeFor(Vec2 screenPixels) {
    const float longer = std::max(screenPixels.x, screenPixels.y);
    // The negated test also sends a NaN side to kMinSize, before it could reach the integer cast
    // below.
    if (!(longer > static_cast<float>(kMinSize))) return kMinSize;
    if (longer >= static_cast<float>(kMaxSize)) return kMaxSize;
    // A 1080 by 1920 screen gives 2048, a longer side of 600 gives 1024, and an exact power of two
    // stays as it is.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(longer))));
}

void SpriteAtlas::StartAt(int side) {
    size = side;
    Start();
}

// Everything tied to the old layout goes together, including pieces not yet taken, whose positions
// no longer mean anything. The shelf state must be reset before the two built-in shapes are drawn,
// since they allocate from it. Regions and glyph pointers handed out earlier are invalid
// afterwards.
void SpriteAtlas::Start() {
    rows = std::min(size, kFirstRows);
    pieces.clear();
    restarted = true;
    shelfX = shelfY = kPadding;
    shelfHeight = 0;
    full = false;
    framesSinceStart = 0;
    glyphs.clear();
    pictures.clear();
    DrawWhite();
    DrawDisc();
}

void SpriteAtlas::BeginFrame(Vec2 screenPixels) {
    // Start zeroes the frame count and the end of this method raises it, so a count of 1 here
    // means that only one frame has been drawn since the last start. If that frame filled the
    // atlas, packing again at the same side would fill it again, hence the doubling. A later fill
    // may be due to leftovers no longer drawn, so the side stays.
    if (const int wanted = SizeFor(screenPixels); wanted > size) {
        StartAt(wanted);
    } else if (full && framesSinceStart == 1 && size < kMaxSize) {
        const int doubled = std::min(size * 2, kMaxSize);
        Log::Info("SpriteAtlas: one frame filled it, growing to " + std::to_string(doubled) + " pixels a side");
        StartAt(doubled);
    } else if (full) {
        Log::Info("SpriteAtlas: full, packing again from the next frame's glyphs and pictures");
        Start();
    }
    ++framesSinceStart;
}

std::optional<std::pair<int, int>> SpriteAtlas::Allocate(int width, int height) {
    // No shelf of this side could take it, so full stays unset and the piece does not cause a
    // restart.
    if (width + 2 * kPadding > size) return std::nullopt;
    // The shelf's height already includes the padding, so the next one starts clear of the tallest
    // piece. With a side of 512 and shelfX at 450, a piece 70 wide needs 522 and moves down a
    // shelf.
    if (shelfX + width + kPadding > size) {
        shelfY += shelfHeight;
        shelfX = kPadding;
        shelfHeight = 0;
    }
    // Failing here requests a restart at the next BeginFrame. The shelves stay usable meanwhile,
    // so a lower piece may still find room in this frame.
    if (!Fits(shelfY + height + kPadding)) {
        full = true;
        return std::nullopt;
    }
    const std::pair<int, int> at{shelfX, shelfY};
    shelfX += width + kPadding;
    shelfHeight = std::max(shelfHeight, height + kPadding);
    return at;
}

bool SpriteAtlas::Fits(int bottom) {
    // This test must come before the loop, which stops growing at the side and would never end for
    // a larger bottom. At a side of 1024 with 256 rows, a bottom of 600 doubles to 512 and then to
    // 1024.
    if (bottom > size) return false;
    while (bottom > rows) rows = std::min(rows * 2, size);
    return true;
}

SpriteAtlas::Region SpriteAtlas::RegionOf(int x, int y, int width, int height) const {
    const Vec2 side(static_cast<float>(size));
    return {Vec2(x, y) / side, Vec2(x + width, y + height) / side};
}

// The reference points into the vector of pieces, so fill the image before another piece is added,
// which may move it.
PixelImage& SpriteAtlas::NewPiece(std::pair<int, int> at, int width, int height) {
    return pieces.emplace_back(Piece{at.first, at.second, PixelImage(width, height)}).pixels;
}

std::optional<SpriteAtlas::Storage> SpriteAtlas::TakeStorage() {
    // A restart needs new storage even when the row count is unchanged, because the texture still
    // shows the old layout. Growth from 256 to 512 rows reports 256 kept rows; a restart reports
    // 0.
    if (!restarted && rows == storedRows) return std::nullopt;
    const Storage storage{size, rows, restarted ? 0 : storedRows};
    restarted = false;
    storedRows = rows;
    return storage;
}

std::vector<SpriteAtlas::Piece> SpriteAtlas::TakePieces() { return std::exchange(pieces, {}); }

void SpriteAtlas::DrawWhite() {
    const std::pair<int, int> at = *Allocate(kWhiteSize, kWhiteSize);
    const auto [x, y] = at;
    PixelImage& block = NewPiece(at, kWhiteSize, kWhiteSize);
    for (int row = 0; row < kWhiteSize; ++row)
        for (int column = 0; column < kWhiteSize; ++column) PutCoverage(block.Pixel(column, row), 255);
    // Only the inner texels: filtering anywhere inside them reads white alone.
    white = RegionOf(x + 1, y + 1, kWhiteSize - 2, kWhiteSize - 2);
}

void SpriteAtlas::DrawDisc() {
    const std::pair<int, int> at = *Allocate(kDiscSize, kDiscSize);
    PixelImage& piece = NewPiece(at, kDiscSize, kDiscSize);
    const float centre = kDiscSize * 0.5f;
    const float radius = centre - 1.0f;  // a clear rim, so stretched corners fade to nothing
    for (int row = 0; row < kDiscSize; ++row) {
        for (int column = 0; column < kDiscSize; ++column) {
            const float distance = std::hypot(column + 0.5f - centre, row + 0.5f - centre);
            // Coverage falls from full to none across one pixel around the radius of 63: a
            // distance of 62.5 gives 1, 63 gives 0.5 and 63.5 gives 0.
            const float coverage = Clamp01(radius - distance + 0.5f);
            PutCoverage(piece.Pixel(column, row), static_cast<std::uint8_t>(std::lround(coverage * 255.0f)));
        }
    }
    disc = RegionOf(at.first, at.second, kDiscSize, kDiscSize);
}

std::optional<SpriteAtlas::Region> SpriteAtlas::Pack(const PixelImage& picture) {
    const std::optional<std::pair<int, int>> at = Allocate(picture.width, picture.height);
    if (!at) return std::nullopt;
    // The piece holds its own copy of the pixels, so the upload does not depend on the library
    // still having them.
    pieces.push_back({at->first, at->second, picture});
    return RegionOf(at->first, at->second, picture.width, picture.height);
}

SpriteAtlas::Source SpriteAtlas::Resolve(const std::string& sprite, TextureLibrary& library) {
    if (sprite.empty()) return {{}, white};
    if (sprite == kRoundedSprite || sprite == kCircleSprite) return {{}, disc};
    const Source own{sprite, {Vec2(0.0f), Vec2(1.0f)}};
    // Known ones by version alone: a picture with a texture of its own may have no pixels left.
    if (const std::uint64_t version = library.Version(sprite); version != 0) {
        // A changed version misses here and the picture is packed again at a new place; its old
        // area stays taken until the atlas starts over.
        if (auto it = pictures.find(sprite); it != pictures.end() && it->second.version == version)
            return {{}, it->second.region};
        if (auto it = ownTextures.find(sprite); it != ownTextures.end() && it->second == version) return own;
    }
    const TextureLibrary::Entry* entry = library.Find(sprite);
    if (!entry) return {{}, white};
    if (entry->image.width > kMaxPackedSide || entry->image.height > kMaxPackedSide) {
        ownTextures[sprite] = entry->version;
        return own;
    }
    const std::optional<Region> region = Pack(entry->image);
    // Without room the picture is drawn from a texture of its own, but this is not recorded in
    // ownTextures, so a later call tries to pack it again.
    if (!region) return own;
    pictures[sprite] = {*region, entry->version};
    return {{}, *region};
}

// A blank glyph is cached with zero size, so it is not rasterised twice, while one that found no
// room is not cached and is tried again. The pointer stays valid as other glyphs are added, since
// unordered_map does not move its elements, and dies when the atlas starts over.
const SpriteAtlas::Glyph* SpriteAtlas::FindGlyph(const Font& face, char32_t codePoint, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    const std::uint64_t key = GlyphKey(face.Id(), codePoint, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    const Font::Bitmap bitmap = face.Rasterize(codePoint, static_cast<float>(pixelSize));
    Glyph glyph;
    glyph.rasterSize = pixelSize;
    if (!bitmap.coverage.empty()) {
        const std::optional<std::pair<int, int>> at = Allocate(bitmap.width, bitmap.height);
        if (!at) return nullptr;
        PixelImage& piece = NewPiece(*at, bitmap.width, bitmap.height);
        for (int row = 0; row < bitmap.height; ++row)
            for (int column = 0; column < bitmap.width; ++column)
                PutCoverage(piece.Pixel(column, row), bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column]);
        glyph.region = RegionOf(at->first, at->second, bitmap.width, bitmap.height);
        glyph.offset = Vec2(bitmap.left, bitmap.top);
        glyph.size = Vec2(bitmap.width, bitmap.height);
    }
    return &glyphs.emplace(key, glyph).first->second;
}

int SpriteAtlas::RasterSize(float pixels) {
    // Zero, negative and NaN sizes all give 0, which FindGlyph answers with null.
    if (!(pixels > 0.0f)) return 0;
    pixels = std::min(pixels, static_cast<float>(kMaxGlyphPixels));
    if (pixels < kExactBelow) return std::max(1, static_cast<int>(std::lround(pixels)));
    // Rounding in log space makes the steps proportional to the size: text of 99 to 104 pixels all
    // uses the bitmap of 102.
    const float step = std::round(std::log2(pixels) * kStepsPerOctave);
    return std::min(kMaxGlyphPixels, static_cast<int>(std::lround(std::exp2(step / kStepsPerOctave))));
}

}  // namespace engine
