/*
 * Paints the sound and vibration badges in code and registers them by name with the current
 * texture library. Each starts as a Badge, a disc with an icon whose colours follow the state, and
 * vibration off then passes through StruckThrough.
 */
#include "app/templates/SettingsPictures.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/templates/PictureKit.h"
#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

using namespace picture;

constexpr float kMid = SettingsPictures::kSize / 2.0f;
constexpr float kGlyph = 84.0f;  // the icon's em on the 128-pixel disc

enum class State { On, Off };

engine::PixelImage Badge(icon::Glyph glyph, State state) {
    engine::PixelImage image(SettingsPictures::kSize, SettingsPictures::kSize);
    // The radius is 64 - 2 = 62, which keeps the disc's edge 2 pixels inside the image.
    Fill(image, state == State::On ? palette::kAirline : palette::kLine, Circle(kMid, kMid, kMid - 2.0f));
    icon::Paint(image, glyph, kGlyph, {kMid, kMid}, state == State::On ? palette::kText : palette::kMuted);
    return image;
}

// The strike has a rim in the disc's colour, so it stands apart from the icon it crosses.
engine::PixelImage StruckThrough(engine::PixelImage image) {
    // Goes on before the red line, at 18 against 9, or it would cover it. Both run from 34 to 94,
    // centred on 64.
    Fill(image, palette::kLine, Segment(34.0f, 34.0f, 94.0f, 94.0f, 18.0f));
    Fill(image, palette::kAlert, Segment(34.0f, 34.0f, 94.0f, 94.0f, 9.0f));
    return image;
}

}  // namespace

void SettingsPictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kSoundOn, [] { return Badge(icon::kSoundOn, State::On); });
    library.Register(kSoundOff, [] { return Badge(icon::kSoundOff, State::Off); });
    library.Register(kVibrationOn, [] { return Badge(icon::kVibration, State::On); });
    library.Register(kVibrationOff, [] { return StruckThrough(Badge(icon::kVibration, State::Off)); });
}

}  // namespace skyroutes
