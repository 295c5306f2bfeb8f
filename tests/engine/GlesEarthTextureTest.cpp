// EarthTexture: the generated planet stands in for the Earth image with oceans, land and ice, and
// wraps round the globe without a seam.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/EarthTexture.h"

namespace engine {

namespace {
bool IsOcean(const std::uint8_t* p) { return p[2] > p[0] + 40 && p[2] > p[1]; }
bool IsLand(const std::uint8_t* p) { return p[1] > p[2] || p[0] > p[2] + 20; }
bool IsIce(const std::uint8_t* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; }
int Difference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}
}  // namespace

TEST(GlesEarthTexture, TheGeneratedPlanetHasOceansLandAndIceCapsAndNoSeam) {
    const PixelImage planet = EarthTexture::Generate(256, 128);
    ASSERT_EQ(planet.width, 256);
    ASSERT_EQ(planet.height, 128);
    int ocean = 0, land = 0;
    for (int y = 20; y < 108; ++y)  // between the caps
        for (int x = 0; x < 256; ++x) {
            ocean += IsOcean(planet.Pixel(x, y));
            land += IsLand(planet.Pixel(x, y));
        }
    const int area = 88 * 256;
    EXPECT_GT(ocean, area / 3);
    EXPECT_GT(land, area / 10);
    for (int x = 0; x < 256; x += 16) {
        EXPECT_TRUE(IsIce(planet.Pixel(x, 0))) << "north pole at column " << x;
        EXPECT_TRUE(IsIce(planet.Pixel(x, 127))) << "south pole at column " << x;
    }
    // Across the date line the map changes no more than between any two neighbouring columns.
    long seam = 0, neighbours = 0;
    for (int y = 0; y < 128; ++y) {
        seam += Difference(planet.Pixel(255, y), planet.Pixel(0, y));
        for (int x = 0; x < 255; ++x) neighbours += Difference(planet.Pixel(x, y), planet.Pixel(x + 1, y));
    }
    EXPECT_LT(seam, 2 * neighbours / 255 + 128);
}

}  // namespace engine
