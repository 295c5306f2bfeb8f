#include "app/templates/GlobePictures.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/templates/PictureKit.h"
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

}  // namespace

void GlobePictures::Register() { engine::TextureLibrary::Current().Register(kVipStar, [] { return VipStar(); }); }

}  // namespace skyroutes
