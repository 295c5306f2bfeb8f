// SpriteAtlas: raster sizes for animated text, glyph reuse, its side for a screen, rows added as
// shelves need them without moving anything, and starting over (or growing) when full.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/FontFamily.h"
#include "engine/render/gles/SpriteAtlas.h"

namespace engine {

TEST(GlesSpriteAtlas, TextSizesSweptByAnAnimationShareAFewRasterSizesCloseToThem) {
    std::set<int> sizes;
    // Steps of a tenth of a pixel imitate a size animation. If each step had its own raster size,
    // every frame would add new glyphs to the atlas.
    for (float pixels = 8.0f; pixels <= SpriteAtlas::kMaxGlyphPixels; pixels += 0.1f) {
        const int raster = SpriteAtlas::RasterSize(pixels);
        sizes.insert(raster);
        // The error is relative to the size asked for, so large text may be off by more pixels
        // than small text.
        EXPECT_LT(std::abs(raster - pixels) / pixels, 0.07f) << pixels << " px drawn from " << raster;
    }
    EXPECT_LT(sizes.size(), 60u);
    // The ends of the range: zero stays zero, and a huge size is capped at the largest glyph
    // instead of overflowing the int.
    EXPECT_EQ(SpriteAtlas::RasterSize(0.0f), 0);
    EXPECT_EQ(SpriteAtlas::RasterSize(1e9f), SpriteAtlas::kMaxGlyphPixels);
}

// The side is the smallest power of two not below the screen's longer side, held between the two
// bounds. 1024 fits exactly and stays 1024, while 1025 needs 2048; turning the screen changes
// nothing.
TEST(GlesSpriteAtlas, ItsSideIsAPowerOfTwoReachingTheScreensLongerSideWithinItsBounds) {
    const struct {
        Vec2 screen;
        int size;
    } cases[] = {
        {{540.0f, 960.0f}, 1024},  {{960.0f, 540.0f}, 1024},   {{1080.0f, 1920.0f}, 2048}, {{1024.0f, 600.0f}, 1024},
        {{1025.0f, 600.0f}, 2048}, {{100.0f, 100.0f}, SpriteAtlas::kMinSize}, {{0.0f, 0.0f}, SpriteAtlas::kMinSize},
        {{4000.0f, 3000.0f}, SpriteAtlas::kMaxSize},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpriteAtlas::SizeFor(c.screen), c.size) << c.screen.x << "x" << c.screen.y;
}

namespace {
// This screen asks for no more than kMinSize, so any growth in the tests using it comes from the
// glyphs and not from the screen.
const Vec2 kSmallScreen(100.0f, 100.0f);

// Whether the texture needs fresh storage, cleared, as after starting over.
bool Restarted(SpriteAtlas& atlas) {
    // Taking the storage also uses up the request, so some tests call this only to drop a pending
    // one before they look for the next. A request that keeps rows is growth and does not count as
    // a restart.
    const std::optional<SpriteAtlas::Storage> storage = atlas.TakeStorage();
    return storage && storage->keptRows == 0;
}

// Glyphs of growing size until one no longer fits; false when they all did.
bool Fill(SpriteAtlas& atlas, const FontFamily& fonts) {
    // Up to 18 sizes of 57 characters, 1026 requests in all; a null glyph is the sign that there
    // is no room left.
    for (int size = 60; size <= 400; size += 20)
        for (char32_t c = U'B'; c <= U'z'; ++c)
            if (!atlas.FindGlyph(fonts.Face(true), c, size)) return true;
    return false;
}
}  // namespace

TEST(GlesSpriteAtlas, AnAtlasFilledOverManyFramesStartsOverAtItsSideAndTheGlyphsComeBack) {
    const auto fonts = FontFamily::DejaVuSans();
    ASSERT_NE(fonts, nullptr);
    SpriteAtlas atlas(SpriteAtlas::kMinSize);
    atlas.BeginFrame(kSmallScreen);
    const SpriteAtlas::Glyph* first = atlas.FindGlyph(fonts->Face(false), U'A', 40);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(atlas.FindGlyph(fonts->Face(false), U'A', 40), first) << "a glyph is rasterised once";
    // This second frame separates 'A' from the glyphs that fill the atlas, so no single frame
    // filled it alone. That is why it restarts at the same side here, while the next test expects
    // it to double.
    atlas.BeginFrame(kSmallScreen);
    ASSERT_TRUE(Fill(atlas, *fonts)) << "the atlas should have run out of room";
    // Drops any request left from setting up and filling, so that the check at the end can only
    // see the restart's own.
    Restarted(atlas);
    // Running full changes nothing by itself; the restart happens when the next frame begins.
    atlas.BeginFrame(kSmallScreen);
    EXPECT_EQ(atlas.Size(), SpriteAtlas::kMinSize);
    EXPECT_NE(atlas.FindGlyph(fonts->Face(true), U'z', 60), nullptr);
    EXPECT_TRUE(Restarted(atlas)) << "a fresh atlas needs cleared storage";
}

TEST(GlesSpriteAtlas, AFrameThatFillsAFreshAtlasAloneDoublesItsSideUpToTheLargest) {
    const auto fonts = FontFamily::DejaVuSans();
    ASSERT_NE(fonts, nullptr);
    SpriteAtlas atlas(SpriteAtlas::kMinSize);
    atlas.BeginFrame(kSmallScreen);
    // The largest side is listed twice because a full atlas of that side still starts over but can
    // no longer grow.
    for (const int size : {2 * SpriteAtlas::kMinSize, SpriteAtlas::kMaxSize, SpriteAtlas::kMaxSize}) {
        ASSERT_TRUE(Fill(atlas, *fonts)) << "at " << atlas.Size();
        Restarted(atlas);
        atlas.BeginFrame(kSmallScreen);
        EXPECT_EQ(atlas.Size(), size);
        EXPECT_TRUE(Restarted(atlas));
    }
}

TEST(GlesSpriteAtlas, AScreenLargerThanTheAtlasWantsStartsItOverAtTheScreensSide) {
    SpriteAtlas atlas(SpriteAtlas::kMinSize);
    // A new atlas has a storage request of its own, which would otherwise satisfy the check after
    // the next frame begins.
    Restarted(atlas);
    atlas.BeginFrame(Vec2(1080.0f, 1920.0f));
    EXPECT_EQ(atlas.Size(), 2048);
    EXPECT_TRUE(Restarted(atlas));
    // This screen alone would want 1024, but shrinking would throw away glyphs that are still
    // usable.
    atlas.BeginFrame(Vec2(540.0f, 960.0f));
    EXPECT_EQ(atlas.Size(), 2048) << "a smaller screen keeps the glyphs it has";
    EXPECT_FALSE(Restarted(atlas));
}

TEST(GlesSpriteAtlas, EachPieceWrittenGoesWhereItsRegionPointsAndCarriesItsPixels) {
    const auto fonts = FontFamily::DejaVuSans();
    ASSERT_NE(fonts, nullptr);
    SpriteAtlas atlas(SpriteAtlas::kMinSize);
    // The atlas creates these two pieces itself; taking them now leaves just the test's own for
    // the comparison below.
    ASSERT_EQ(atlas.TakePieces().size(), 2u) << "the white block and the disc";
    TextureLibrary library;
    PixelImage badge(8, 4);
    // Marks the far corner of the 8 by 4 picture, so a shifted or cut copy would not compare
    // equal.
    badge.Pixel(7, 3)[0] = 200;
    library.Register("badge", badge);
    const SpriteAtlas::Source packed = atlas.Resolve("badge", library);
    const SpriteAtlas::Glyph* glyph = atlas.FindGlyph(fonts->Face(false), U'g', 30);
    ASSERT_NE(glyph, nullptr);

    const std::vector<SpriteAtlas::Piece> pieces = atlas.TakePieces();
    ASSERT_EQ(pieces.size(), 2u);
    const float side = static_cast<float>(atlas.Size());
    const struct {
        // Pieces are handed out in the order they were requested: the badge first, then the glyph.
        SpriteAtlas::Region region;
        const SpriteAtlas::Piece& piece;
    } placed[] = {{packed.region, pieces[0]}, {glyph->region, pieces[1]}};
    for (const auto& p : placed) {
        // Texture coordinates are texels divided by the side. With a power of two both the
        // division and this product are exact, so plain equality is enough.
        EXPECT_EQ(p.region.uvMin * side, Vec2(p.piece.x, p.piece.y));
        EXPECT_EQ(p.region.uvMax * side, Vec2(p.piece.x + p.piece.pixels.width, p.piece.y + p.piece.pixels.height));
    }
    EXPECT_EQ(pieces[0].pixels.pixels, badge.pixels);
    EXPECT_EQ(Vec2(pieces[1].pixels.width, pieces[1].pixels.height), glyph->size);
    EXPECT_TRUE(atlas.TakePieces().empty()) << "each piece is handed out once";
}

TEST(GlesSpriteAtlas, ShelvesBelowItsRowsAddRowsAndEveryRegionStaysWhereItsPiecesWent) {
    const auto fonts = FontFamily::DejaVuSans();
    ASSERT_NE(fonts, nullptr);
    constexpr int kSide = 1024;
    SpriteAtlas atlas(kSide);
    atlas.BeginFrame(kSmallScreen);
    const std::optional<SpriteAtlas::Storage> fresh = atlas.TakeStorage();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->width, kSide);
    EXPECT_EQ(fresh->height, SpriteAtlas::kFirstRows);
    EXPECT_EQ(fresh->keptRows, 0);
    // Holds the two built-in pieces, which is why glyph number i is looked up at i + 2 further
    // down.
    std::vector<SpriteAtlas::Piece> pieces = atlas.TakePieces();

    // Each glyph as it was placed, and its region then, until the rows have grown twice.
    std::vector<std::pair<const SpriteAtlas::Glyph*, SpriteAtlas::Region>> placed;
    // Starts with the initial row count, so three entries mean the rows have grown twice.
    std::vector<int> rowsSeen{atlas.Rows()};
    for (char32_t c = U'A'; rowsSeen.size() < 3 && c <= U'z'; ++c) {
        // Large glyphs fill a shelf after a few characters, so the rows run out within the
        // alphabet.
        const SpriteAtlas::Glyph* glyph = atlas.FindGlyph(fonts->Face(false), c, 150);
        ASSERT_NE(glyph, nullptr) << "the atlas has room below its rows";
        placed.emplace_back(glyph, glyph->region);
        // Each growth is taken as soon as it shows, so its kept rows can be compared with the
        // count just before it.
        if (atlas.Rows() != rowsSeen.back()) {
            const std::optional<SpriteAtlas::Storage> taller = atlas.TakeStorage();
            ASSERT_TRUE(taller);
            EXPECT_EQ(taller->keptRows, rowsSeen.back()) << "the rows it had are kept";
            EXPECT_EQ(taller->height, 2 * rowsSeen.back());
            rowsSeen.push_back(atlas.Rows());
        }
    }
    ASSERT_EQ(rowsSeen.size(), 3u) << "the glyphs should have needed more rows";
    EXPECT_EQ(atlas.Size(), kSide) << "the side stays";
    EXPECT_FALSE(atlas.TakeStorage()) << "nothing more to do to the texture";
    atlas.BeginFrame(kSmallScreen);
    EXPECT_FALSE(atlas.TakeStorage()) << "a grown atlas does not start over at the next frame";
    // The glyph pointers are read again after both growths and compared with the regions copied at
    // placement; text already laid out depends on these not moving.
    for (const auto& [glyph, region] : placed) {
        EXPECT_EQ(glyph->region.uvMin, region.uvMin);
        EXPECT_EQ(glyph->region.uvMax, region.uvMax);
    }

    // Every piece lies in the stored rows, where its region points.
    for (SpriteAtlas::Piece& piece : atlas.TakePieces()) pieces.push_back(std::move(piece));
    ASSERT_EQ(pieces.size(), placed.size() + 2);
    // Coordinates are relative to the side, not to the current rows. Adding rows therefore leaves
    // earlier regions valid.
    const float side = static_cast<float>(atlas.Size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const SpriteAtlas::Piece& piece = pieces[i + 2];
        EXPECT_LE(piece.y + piece.pixels.height, atlas.Rows());
        EXPECT_EQ(placed[i].second.uvMin * side, Vec2(piece.x, piece.y));
        EXPECT_EQ(placed[i].second.uvMax * side, Vec2(piece.x + piece.pixels.width, piece.y + piece.pixels.height));
    }
}

}  // namespace engine
