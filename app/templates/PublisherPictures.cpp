#include "app/templates/PublisherPictures.h"

#include <string_view>

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/templates/PictureKit.h"
#include "engine/core/Color.h"
#include "engine/render/FontFamily.h"
#include "engine/render/GlyphPainter.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

using namespace picture;

// Bold lettering centred on `centre`, shrunk to `room` across when it would be wider.
void Letter(engine::PixelImage& image, std::string_view text, float size, float room, engine::Vec2 centre,
            engine::Color color) {
    const auto fonts = engine::FontFamily::DejaVuSans();
    if (!fonts) return;
    const engine::Font& bold = fonts->Face(true);
    const float width = engine::GlyphPainter::Width(bold, text, size);
    engine::GlyphPainter::PaintCentred(image, bold, text, width > room ? size * room / width : size, centre, color);
}

// A gold coin of a badge with the airline's plane on it, climbing, over the game's name.
engine::PixelImage Logo() {
    constexpr float w = PublisherPictures::kLogoWidth, mid = w / 2.0f, badge = 150.0f;
    engine::PixelImage image(PublisherPictures::kLogoWidth, PublisherPictures::kLogoHeight);
    Fill(image, palette::kGoldDeep, Circle(mid, badge, 138.0f));
    Fill(image, palette::kGold, Circle(mid, badge, 124.0f));
    Fill(image, palette::kAirline, Circle(mid, badge, 104.0f));
    icon::Paint(image, icon::kTakeoff, 170.0f, {mid, badge}, palette::kText);
    Letter(image, "SKYROUTES", 92.0f, w - 24.0f, {mid, 364.0f}, palette::kGold);
    return image;
}

// A gold ring holding a gold dot, and the studio's name beside it.
engine::PixelImage StudioLogo() {
    engine::PixelImage image(PublisherPictures::kStudioLogoWidth, PublisherPictures::kStudioLogoHeight);
    Fill(image, palette::kGold, Ring(80.0f, 80.0f, 52.0f, 14.0f));
    Fill(image, palette::kGold, Circle(80.0f, 80.0f, 20.0f));
    Letter(image, "PELORA", 72.0f, 250.0f, {282.0f, 80.0f}, palette::kText);
    return image;
}

// The airline's tile with the climbing plane on it, as on a phone's home screen.
engine::PixelImage AppIcon() {
    engine::PixelImage image(256, 256);
    Fill(image, palette::kAirline, RoundedBox(0.0f, 0.0f, 256.0f, 256.0f, 48.0f));
    Fill(image, palette::kGold, Circle(178.0f, 78.0f, 34.0f));
    icon::Paint(image, icon::kTakeoff, 200.0f, {124.0f, 140.0f}, palette::kText);
    return image;
}

}  // namespace

void PublisherPictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kLogo, [] { return Logo(); });
    library.Register(kStudioLogo, [] { return StudioLogo(); });
    library.Register(kAppIcon, [] { return AppIcon(); });
}

}  // namespace skyroutes
