// EarthTexture: loading the Earth image, and the procedural planet drawn from 3D value noise
// sampled on the unit sphere (so the map has no seam at the date line and no pinch at the poles).
#include "engine/render/EarthTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace {
constexpr int kOctaves = 5;
constexpr float kSeaLevel = 0.52f;
constexpr float kIceLatitude = 70.0f;

constexpr Color kDeepOcean = Color::Hex(0x0B2D6B);
constexpr Color kShallowOcean = Color::Hex(0x2468B4);
constexpr Color kLowland = Color::Hex(0x3E7B32);
constexpr Color kHighland = Color::Hex(0x8A6A3F);
constexpr Color kDesert = Color::Hex(0xC4A463);
constexpr Color kIce = Color::Hex(0xF2F5F8);

// Unsigned arithmetic wraps without undefined behaviour, so negative cell coordinates hash as well
// as positive ones. The low 24 bits convert to a float exactly, and dividing by their maximum
// gives 0 to 1 with both ends included.
float Hash(int x, int y, int z) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(z) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Blends the hashes of the eight corners of the unit cell around the point, along x, then y, then
// z. The cell comes from floor, not from a cast, which would round towards zero: -0.3 lies in cell
// -1 at fraction 0.7, so the noise runs on smoothly through zero.
float ValueNoise(Vec3 p) {
    const Vec3 cell = glm::floor(p);
    const Vec3 f = p - cell;
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y), z = static_cast<int>(cell.z);
    const float u = Smooth(f.x), v = Smooth(f.y), w = Smooth(f.z);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(Hash(x, y, z), Hash(x + 1, y, z), u);
    const float x10 = lerp(Hash(x, y + 1, z), Hash(x + 1, y + 1, z), u);
    const float x01 = lerp(Hash(x, y, z + 1), Hash(x + 1, y, z + 1), u);
    const float x11 = lerp(Hash(x, y + 1, z + 1), Hash(x + 1, y + 1, z + 1), u);
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

// Fractal noise in [0, 1]: octaves of halving weight and doubling frequency.
float Fbm(Vec3 p) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < kOctaves; ++i) {
        sum += ValueNoise(p) * weight;
        total += weight;
        weight *= 0.5f;
        p *= 2.03f;
    }
    // Five octaves weigh 0.5 + 0.25 + 0.125 + 0.0625 + 0.03125 = 0.96875 in all; dividing by that
    // keeps the full range of 0 to 1 whatever the octave count.
    return sum / total;
}

Color Mix(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Turns the angles, in degrees, into a point on the unit sphere and picks its colour in order: ice
// first, so it covers sea and land alike, then ocean by depth, then land.
Color Surface(float latitude, float longitude) {
    const float lat = latitude * kDeg2Rad, lon = longitude * kDeg2Rad;
    const Vec3 p{std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
    const float height = Fbm(p * 1.8f + Vec3(7.1f, 3.3f, 1.7f));
    // The noise moves the edge by up to 6 degrees either way, so ice begins somewhere between
    // latitudes 64 and 76.
    const float iceEdge = kIceLatitude + (ValueNoise(p * 6.0f) - 0.5f) * 12.0f;
    if (std::abs(latitude) > iceEdge) return kIce;
    // Deep colour up to height 0.40 and shallow at 0.52: a height of 0.46 mixes them half and
    // half. Lower heights give a negative share, which Mix clamps to 0.
    if (height < kSeaLevel) return Mix(kDeepOcean, kShallowOcean, (height - (kSeaLevel - 0.12f)) / 0.12f);
    const Color ground = Mix(kLowland, kHighland, (height - kSeaLevel) / 0.18f);
    // It is 1 at latitude 22 on either side of the equator and 0 at 12 and 32. Beyond those it
    // goes negative (-1.2 at the equator), which Mix clamps, leaving the ground colour as it is.
    const float dryness = 1.0f - std::abs(std::abs(latitude) - 22.0f) / 10.0f;  // desert belts near the tropics
    return Mix(ground, kDesert, dryness * Fbm(p * 4.0f + Vec3(2.0f)) * 1.4f);
}

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }
}  // namespace

PixelImage EarthTexture::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error_code overload reports a failed check as false instead of throwing. A file that
    // exists but does not load falls through to the generated planet as well.
    if (std::filesystem::exists(file, ignored))
        if (std::optional<PixelImage> image = ImageFile::Load(file)) return std::move(*image);
    Log::Warning("EarthTexture: [" + file.string() + "] not available, drawing a generated planet instead");
    return Generate(kGeneratedWidth, kGeneratedWidth / 2);
}

PixelImage EarthTexture::Generate(int width, int height) {
    PixelImage image(std::max(width, 1), std::max(height, 1));
    for (int y = 0; y < image.height; ++y) {
        // Taken at the pixel's centre, so no row lies exactly on a pole: with 512 rows the first
        // is at about 89.82 degrees and the last at -89.82.
        const float latitude = 90.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height) * 180.0f;
        for (int x = 0; x < image.width; ++x) {
            const float longitude = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width) * 360.0f - 180.0f;
            const Color c = Surface(latitude, longitude);
            std::uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = Byte(c.r);
            pixel[1] = Byte(c.g);
            pixel[2] = Byte(c.b);
            pixel[3] = 255;
        }
    }
    return image;
}

}  // namespace engine
