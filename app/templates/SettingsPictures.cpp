#include "app/templates/SettingsPictures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/templates/PictureKit.h"
#include "engine/core/Color.h"
#include "engine/math/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

using namespace picture;

constexpr int kSize = 128;
constexpr float kMid = kSize / 2.0f;
constexpr engine::Color kOn = engine::Color::Hex(0x2E86DE);
constexpr engine::Color kOff = engine::Color::Hex(0x56657A);
constexpr engine::Color kStrike = engine::Color::Hex(0xF25F5C);
constexpr engine::Color kWhite = engine::Color::White();

// A convex polygon, its corners in clockwise order on screen (y down): the largest distance past
// any of its edges.
Shape Convex(std::vector<std::pair<float, float>> corners) {
    return [corners = std::move(corners)](float x, float y) {
        float distance = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [x0, y0] = corners[i];
            const auto [x1, y1] = corners[(i + 1) % corners.size()];
            const float length = std::max(std::hypot(x1 - x0, y1 - y0), 1e-6f);
            distance = std::max(distance, ((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) / length);
        }
        return distance;
    };
}

Shape UniteAll(std::initializer_list<Shape> shapes) {
    Shape all;
    for (const Shape& shape : shapes) all = all ? Unite(std::move(all), shape) : shape;
    return all;
}

// Eight rounded teeth round a ring with a hole.
engine::PixelImage Gear() {
    engine::PixelImage image(kSize, kSize);
    Shape gear = Circle(kMid, kMid, 38.0f);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * engine::kPi / 4.0f;
        const float c = std::cos(angle), s = std::sin(angle);
        gear = Unite(std::move(gear), Segment(kMid + 30.0f * c, kMid + 30.0f * s, kMid + 50.0f * c, kMid + 50.0f * s, 18.0f));
    }
    Fill(image, kWhite, Subtract(std::move(gear), Circle(kMid, kMid, 15.0f)));
    return image;
}

Shape Speaker() {
    return Unite(RoundedBox(28.0f, 50.0f, 46.0f, 78.0f, 3.0f), Convex({{44.0f, 50.0f}, {66.0f, 30.0f}, {66.0f, 98.0f}, {44.0f, 78.0f}}));
}

Shape Phone() { return Subtract(RoundedBox(46.0f, 26.0f, 82.0f, 102.0f, 8.0f), RoundedBox(52.0f, 34.0f, 76.0f, 88.0f, 3.0f)); }

// Two zigzags beside the phone, one on each side.
Shape Shakes() {
    Shape marks;
    for (const float x : {32.0f, 96.0f}) {
        const float out = x < kMid ? -6.0f : 6.0f;
        Shape zigzag = UniteAll({Segment(x, 46.0f, x + out, 55.0f, 5.0f), Segment(x + out, 55.0f, x, 64.0f, 5.0f),
                                 Segment(x, 64.0f, x + out, 73.0f, 5.0f), Segment(x + out, 73.0f, x, 82.0f, 5.0f)});
        marks = marks ? Unite(std::move(marks), std::move(zigzag)) : std::move(zigzag);
    }
    return marks;
}

// A disc in the state's colour with the symbol on it.
engine::PixelImage Badge(engine::Color disc, const Shape& symbol) {
    engine::PixelImage image(kSize, kSize);
    Fill(image, disc, Circle(kMid, kMid, kMid - 2.0f));
    Fill(image, kWhite, symbol);
    return image;
}

engine::PixelImage SoundOn() {
    const Shape wedge = Convex({{60.0f, 64.0f}, {128.0f, 0.0f}, {128.0f, 128.0f}});
    const Shape waves = Unite(Ring(62.0f, 64.0f, 16.0f, 7.0f), Ring(62.0f, 64.0f, 30.0f, 7.0f));
    return Badge(kOn, Unite(Speaker(), Intersect(waves, wedge)));
}

engine::PixelImage SoundOff() {
    engine::PixelImage image = Badge(kOff, Speaker());
    Fill(image, kStrike, Unite(Segment(78.0f, 50.0f, 102.0f, 78.0f, 8.0f), Segment(102.0f, 50.0f, 78.0f, 78.0f, 8.0f)));
    return image;
}

engine::PixelImage VibrationOn() { return Badge(kOn, Unite(Phone(), Shakes())); }

// The strike has a rim in the disc's colour, so it stands apart from the phone it crosses.
engine::PixelImage VibrationOff() {
    engine::PixelImage image = Badge(kOff, Phone());
    Fill(image, kOff, Segment(32.0f, 32.0f, 96.0f, 96.0f, 16.0f));
    Fill(image, kStrike, Segment(32.0f, 32.0f, 96.0f, 96.0f, 8.0f));
    return image;
}

}  // namespace

void SettingsPictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kGear, [] { return Gear(); });
    library.Register(kSoundOn, [] { return SoundOn(); });
    library.Register(kSoundOff, [] { return SoundOff(); });
    library.Register(kVibrationOn, [] { return VibrationOn(); });
    library.Register(kVibrationOff, [] { return VibrationOff(); });
}

}  // namespace skyroutes
