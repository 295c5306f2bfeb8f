#include "app/templates/PublisherPictures.h"

#include "app/templates/PictureKit.h"
#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

using namespace picture;

constexpr engine::Color kGold = engine::Color::Hex(0xF9C74F);
constexpr engine::Color kSky = engine::Color::Hex(0x2E86DE);
constexpr engine::Color kWhite = engine::Color::White();

// A gold ring holding a white dot, and three white bars beside it for the studio's name.
engine::PixelImage StudioLogo() {
    engine::PixelImage image(360, 180);
    Fill(image, kGold, Ring(90.0f, 90.0f, 62.0f, 16.0f));
    Fill(image, kWhite, Circle(90.0f, 90.0f, 26.0f));
    Fill(image, kWhite, RoundedBox(180.0f, 50.0f, 330.0f, 72.0f, 11.0f));
    Fill(image, kWhite, RoundedBox(180.0f, 84.0f, 300.0f, 106.0f, 11.0f));
    Fill(image, kGold, RoundedBox(180.0f, 118.0f, 260.0f, 134.0f, 8.0f));
    return image;
}

// A sky-blue tile with a gold sun and a white globe ring crossing it.
engine::PixelImage AppIcon() {
    engine::PixelImage image(256, 256);
    Fill(image, kSky, RoundedBox(0.0f, 0.0f, 256.0f, 256.0f, 48.0f));
    Fill(image, kGold, Circle(168.0f, 92.0f, 40.0f));
    Fill(image, kWhite, Ring(112.0f, 148.0f, 64.0f, 12.0f));
    return image;
}

}  // namespace

void PublisherPictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kStudioLogo, [] { return StudioLogo(); });
    library.Register(kAppIcon, [] { return AppIcon(); });
}

}  // namespace skyroutes
