#include "app/templates/TutorialPictures.h"

#include <utility>

#include "app/scenes/Palette.h"
#include "app/templates/PictureKit.h"
#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

namespace {

using namespace picture;

constexpr engine::Color kOutline = engine::Color::Hex(0x0B1B3A);
constexpr engine::Color kSkin = engine::Color::White();
constexpr engine::Color kSleeve = palette::kAirline;  // the airline's uniform, so it reads as a sleeve
constexpr float kSide = static_cast<float>(TutorialPictures::kSide);
constexpr float kOutlineWidth = 6.0f;

// A hand with its index finger up, the fingertip at the top edge's middle: the point a hint's
// node is placed against.
Shape Hand() {
    Shape finger = Segment(80.0f, 14.0f, 80.0f, 84.0f, 26.0f);
    Shape palm = RoundedBox(58.0f, 70.0f, 138.0f, 136.0f, 22.0f);
    Shape folded = Unite(Segment(102.0f, 80.0f, 102.0f, 96.0f, 22.0f), Segment(122.0f, 86.0f, 122.0f, 100.0f, 20.0f));
    Shape thumb = Segment(62.0f, 108.0f, 38.0f, 82.0f, 22.0f);
    return Unite(Unite(finger, palm), Unite(folded, thumb));
}

// Wider than the wrist and running off the foot of the hand, as a sleeve does.
Shape Sleeve() { return RoundedBox(56.0f, 134.0f, 140.0f, 154.0f, 4.0f); }

Shape Grown(Shape shape, float by) {
    return [shape = std::move(shape), by](float x, float y) { return shape(x, y) - by; };
}

// Turns a picture's shape so that what points up points along `direction`.
enum class Direction { Up, Down, Left, Right };
Shape Turned(Shape shape, Direction direction) {
    return [shape = std::move(shape), direction](float x, float y) {
        switch (direction) {
            case Direction::Down: return shape(kSide - x, kSide - y);
            case Direction::Left: return shape(kSide - y, x);
            case Direction::Right: return shape(y, kSide - x);
            case Direction::Up: break;
        }
        return shape(x, y);
    };
}

void PaintHand(engine::PixelImage& image, Direction direction) {
    Fill(image, kOutline, Turned(Grown(Unite(Hand(), Sleeve()), kOutlineWidth), direction));
    Fill(image, kSkin, Turned(Hand(), direction));
    Fill(image, kSleeve, Turned(Sleeve(), direction));
}

engine::PixelImage HandPicture(Direction direction) {
    engine::PixelImage image(TutorialPictures::kSide, TutorialPictures::kSide);
    PaintHand(image, direction);
    return image;
}

// Two arrows leaving the fingertip, the fingers spreading apart.
Shape PinchArrows() {
    Shape left = Unite(Segment(64.0f, 30.0f, 22.0f, 12.0f, 8.0f),
                       Unite(Segment(22.0f, 12.0f, 38.0f, 6.0f, 8.0f), Segment(22.0f, 12.0f, 30.0f, 28.0f, 8.0f)));
    Shape right = Unite(Segment(96.0f, 30.0f, 138.0f, 12.0f, 8.0f),
                        Unite(Segment(138.0f, 12.0f, 122.0f, 6.0f, 8.0f), Segment(138.0f, 12.0f, 130.0f, 28.0f, 8.0f)));
    return Unite(left, right);
}

engine::PixelImage PinchPicture() {
    engine::PixelImage image = HandPicture(Direction::Up);
    Fill(image, kOutline, Grown(PinchArrows(), 3.0f));
    Fill(image, palette::kGold, PinchArrows());
    return image;
}

// Stretched over the light a dim leaves around a control: the dim's own shade up to a rounded hole
// just inside its edge, and a soft gold glow and line around the hole, so the light is a ring
// round the control rather than a hard box of whatever lies behind it.
engine::PixelImage RingPicture() {
    constexpr float kInset = 12.0f;
    engine::PixelImage image(TutorialPictures::kSide, TutorialPictures::kSide);
    const Shape hole = RoundedBox(kInset, kInset, kSide - kInset, kSide - kInset, 20.0f);
    Fill(image, palette::kNight.WithAlpha(TutorialPictures::kDimAlpha), [hole](float x, float y) { return -hole(x, y); });
    Fill(image, palette::kGold.WithAlpha(0.35f), Subtract(Grown(hole, 10.0f), hole));
    Fill(image, palette::kGold, Subtract(Grown(hole, 4.0f), hole));
    return image;
}

}  // namespace

void TutorialPictures::Register() {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    library.Register(kHandUp, [] { return HandPicture(Direction::Up); });
    library.Register(kHandDown, [] { return HandPicture(Direction::Down); });
    library.Register(kHandLeft, [] { return HandPicture(Direction::Left); });
    library.Register(kHandRight, [] { return HandPicture(Direction::Right); });
    library.Register(kPinch, [] { return PinchPicture(); });
    library.Register(kRing, [] { return RingPicture(); });
}

}  // namespace skyroutes
