#include "app/templates/GlobePictures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/scenes/Palette.h"
#include "app/templates/PictureKit.h"
#include "engine/math/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

using namespace picture;

constexpr int kSize = 128;
constexpr float kMid = kSize / 2.0f;
constexpr float kStarPoints = 5.0f;
constexpr float kStarWaist = 0.42f;  // the inner corners' radius as a share of the points'

// Any simple polygon, convex or not: the distance to its nearest edge, negative inside (by the
// crossings of a ray to the right).
Shape Polygon(std::vector<std::pair<float, float>> corners) {
    return [corners = std::move(corners)](float x, float y) {
        float nearest = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto [xi, yi] = corners[i];
            const auto [xj, yj] = corners[j];
            const float ex = xi - xj, ey = yi - yj;
            const float t = std::clamp(((x - xj) * ex + (y - yj) * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
            nearest = std::min(nearest, std::hypot(x - xj - ex * t, y - yj - ey * t));
            if ((yi > y) != (yj > y) && x < xj + (y - yj) * ex / ey) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

// Five points, the first straight up (picture rows run down).
Shape Star(float cx, float cy, float radius) {
    std::vector<std::pair<float, float>> corners;
    for (int i = 0; i < 2 * static_cast<int>(kStarPoints); ++i) {
        const float angle = static_cast<float>(i) * engine::kPi / kStarPoints;
        const float r = i % 2 == 0 ? radius : radius * kStarWaist;
        corners.emplace_back(cx + r * std::sin(angle), cy - r * std::cos(angle));
    }
    return Polygon(std::move(corners));
}

// A VIP disc with a dark rim, so it stands out on light ground too, and a white star a little
// below the middle, where a star's weight looks centred.
engine::PixelImage VipStar() {
    engine::PixelImage image(kSize, kSize);
    Fill(image, palette::kNight, Circle(kMid, kMid, kMid - 1.0f));
    Fill(image, palette::kVip, Circle(kMid, kMid, kMid - 8.0f));
    Fill(image, palette::kText, Star(kMid, kMid + 3.0f, 36.0f));
    return image;
}

}  // namespace

void GlobePictures::Register() { engine::TextureLibrary::Current().Register(kVipStar, [] { return VipStar(); }); }

}  // namespace skyroutes
