#include "app/templates/GlobePictures.h"

#include "app/scenes/IconKit.h"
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
constexpr float kStar = 84.0f;  // the icon's em, in pixels of the picture

// A VIP disc with a dark rim, so it stands out on light ground too, and the white star icon on it.
engine::PixelImage VipStar() {
    engine::PixelImage image(kSize, kSize);
    Fill(image, palette::kNight, Circle(kMid, kMid, kMid - 1.0f));
    Fill(image, palette::kVip, Circle(kMid, kMid, kMid - 8.0f));
    icon::Paint(image, icon::kVip, kStar, {kMid, kMid}, palette::kText);
    return image;
}

// Opaque night over the solid share, so nothing of the globe glimmers behind the HUD's text, then
// fading smoothly to nothing at the foot.
engine::PixelImage TopShade() {
    constexpr int kWidth = 256;  // wide, so the filtered edge of a screen-wide stretch stays a pixel or two
    constexpr float kSolidAlpha = 1.0f;
    engine::PixelImage image(kWidth, kSize);
    for (int y = 0; y < kSize; ++y) {
        const float down = (y + 0.5f) / kSize;
        const float fade = engine::Clamp01((down - GlobePictures::kShadeSolid) / (1.0f - GlobePictures::kShadeSolid));
        const float alpha = kSolidAlpha * (1.0f - fade * fade * (3.0f - 2.0f * fade));
        for (int x = 0; x < kWidth; ++x) image.Blend(x, y, palette::kNight.WithAlpha(alpha), 1.0f);
    }
    return image;
}

}  // namespace

void GlobePictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kVipStar, [] { return VipStar(); });
    library.Register(kTopShade, [] { return TopShade(); });
}

}  // namespace skyroutes
