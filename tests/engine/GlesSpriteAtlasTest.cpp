// SpriteAtlas: raster sizes for animated text, glyph reuse, and starting over when full.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/FontFamily.h"
#include "engine/render/gles/SpriteAtlas.h"

namespace engine {

TEST(GlesSpriteAtlas, TextSizesSweptByAnAnimationShareAFewRasterSizesCloseToThem) {
    std::set<int> sizes;
    for (float pixels = 8.0f; pixels <= SpriteAtlas::kMaxGlyphPixels; pixels += 0.1f) {
        const int raster = SpriteAtlas::RasterSize(pixels);
        sizes.insert(raster);
        EXPECT_LT(std::abs(raster - pixels) / pixels, 0.07f) << pixels << " px drawn from " << raster;
    }
    EXPECT_LT(sizes.size(), 60u);
    EXPECT_EQ(SpriteAtlas::RasterSize(0.0f), 0);
    EXPECT_EQ(SpriteAtlas::RasterSize(1e9f), SpriteAtlas::kMaxGlyphPixels);
}

TEST(GlesSpriteAtlas, AFullAtlasStartsOverAndTheGlyphsComeBack) {
    const auto fonts = FontFamily::DejaVuSans();
    ASSERT_NE(fonts, nullptr);
    SpriteAtlas atlas(256);
    const SpriteAtlas::Glyph* first = atlas.FindGlyph(*fonts, false, U'A', 40);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(atlas.FindGlyph(*fonts, false, U'A', 40), first) << "a glyph is rasterised once";
    bool filled = false;
    for (char32_t c = U'B'; c <= U'z' && !filled; ++c) filled = atlas.FindGlyph(*fonts, true, c, 60) == nullptr;
    ASSERT_TRUE(filled) << "the small atlas should have run out of room";
    atlas.ResetIfFull();
    EXPECT_NE(atlas.FindGlyph(*fonts, true, U'z', 60), nullptr);
    EXPECT_EQ(atlas.TakeChangedRows(), std::make_pair(0, 256)) << "a fresh atlas uploads whole";
}

}  // namespace engine
