// The pictures the game paints itself: the settings toggles carry their icon in the state's
// colours, a city's name plate fits long names inside its border, and the logo spells the name.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/templates/CityPictures.h"
#include "app/templates/PublisherPictures.h"
#include "app/templates/SettingsPictures.h"
#include "engine/core/Application.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextureLibrary.h"

using namespace skyroutes;
using engine::PixelImage;

namespace {

// Each of red, green and blue may differ by up to 24 of 255: for a channel of 1.0, a stored 231
// matches and 230 does not. The pixel's own alpha must exceed 200, so faint blended edges don't
// count; the alpha of `color` is ignored.
bool Near(const std::uint8_t* pixel, engine::Color color) {
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c)
        if (std::abs(pixel[c] - channels[c] * 255.0f) > 24.0f) return false;
    return pixel[3] > 200;
}

int Coloured(const PixelImage& image, engine::Color color) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += Near(image.Pixel(x, y), color) ? 1 : 0;
    return count;
}

// Letter pixels (the plate's white) in the columns left of `x`.
int WhiteLeftOf(const PixelImage& image, int x) {
    // `x` must not exceed the image's width, since the column loop has no bound of its own.
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int column = 0; column < x; ++column) count += Near(image.Pixel(column, y), palette::kText) ? 1 : 0;
    return count;
}

// The icon font is registered anew for each test, once `app` exists. The destructor's body runs
// before members are destroyed, so the fonts are unregistered while `app` still stands.
class MadePictures : public ::testing::Test {
protected:
    MadePictures() { icon::RegisterFont(); }
    ~MadePictures() override { engine::FontLibrary::UnregisterAll(); }
    // An unknown name yields a default image instead of a null dereference, which leaves a miss to
    // the callers' size assertions.
    static PixelImage Find(const std::string& name) {
        const engine::TextureLibrary::Entry* entry = engine::TextureLibrary::Current().Find(name);
        return entry ? entry->image : PixelImage();
    }

    engine::Application app;
};

}  // namespace

TEST_F(MadePictures, EachSettingsToggleShowsItsIconInItsStatesColours) {
    SettingsPictures::Register();
    struct Case {
        const char* name;
        engine::Color disc;
        engine::Color glyph;
    };
    const Case cases[] = {{SettingsPictures::kSoundOn, palette::kAirline, palette::kText},
                          {SettingsPictures::kSoundOff, palette::kLine, palette::kMuted},
                          {SettingsPictures::kVibrationOn, palette::kAirline, palette::kText},
                          {SettingsPictures::kVibrationOff, palette::kLine, palette::kMuted}};
    // The shares below are of the full square. A circle touching all four sides covers about 79%
    // of it, so asking for a quarter leaves room for the glyph drawn over the disc and for blended
    // edges.
    const int area = SettingsPictures::kSize * SettingsPictures::kSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelImage picture = Find(c.name);
        // Stops the test on a wrong size before the corner pixel is read.
        ASSERT_EQ(picture.width, SettingsPictures::kSize);
        EXPECT_GT(Coloured(picture, c.disc), area / 4) << "the state's disc";
        EXPECT_GT(Coloured(picture, c.glyph), area / 20) << "the icon on it";
        EXPECT_EQ(picture.Pixel(0, 0)[3], 0) << "round, not square";
    }
    EXPECT_GT(Coloured(Find(SettingsPictures::kVibrationOff), palette::kAlert), area / 50) << "struck through";
}

TEST_F(MadePictures, ANamePlateKeepsLongNamesInsideItsBorder) {
    for (const std::string name : {"ROME", "RIO DE JANEIRO", "SAN FRANCISCO", "JOHANNESBURG"}) {
        SCOPED_TRACE(name);
        const PixelImage plate = CityPictures::Plate(name);
        ASSERT_EQ(plate.width, CityPictures::kPlateWidth);
        EXPECT_GT(Coloured(plate, palette::kText), 300) << "the name is written";
        EXPECT_EQ(WhiteLeftOf(plate, 24), 0) << "no letter on or past the left border";
        // Mirrors the left check: the last 24 columns, from width - 24 to width - 1, must hold no
        // letter pixel.
        int right = 0;
        for (int y = 0; y < plate.height; ++y)
            for (int x = plate.width - 24; x < plate.width; ++x) right += Near(plate.Pixel(x, y), palette::kText) ? 1 : 0;
        EXPECT_EQ(right, 0) << "nor on the right";
    }
    // A plate that drew the same fitting word for every name would pass the loop above; this
    // comparison catches it.
    EXPECT_NE(CityPictures::Plate("ROME").pixels, CityPictures::Plate("PARIS").pixels);
}

TEST_F(MadePictures, TheLogoShowsItsBadgeAndTheGamesNameInGold) {
    PublisherPictures::Register();
    const PixelImage logo = Find(PublisherPictures::kLogo);
    ASSERT_EQ(logo.width, PublisherPictures::kLogoWidth);
    ASSERT_EQ(logo.height, PublisherPictures::kLogoHeight);
    // Counting starts at row 300, so gold higher up in the badge can't stand in for missing
    // letters.
    int lettering = 0;  // gold in the lower band, under the badge
    for (int y = 300; y < logo.height; ++y)
        for (int x = 0; x < logo.width; ++x) lettering += Near(logo.Pixel(x, y), palette::kGold) ? 1 : 0;
    EXPECT_GT(lettering, 3000) << "SKYROUTES under the badge";
    EXPECT_GT(Coloured(logo, palette::kText), 1500) << "the plane on the badge";
}
