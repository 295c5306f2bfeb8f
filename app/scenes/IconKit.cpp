#include "app/scenes/IconKit.h"

#include <array>
#include <utility>

#include "app/scenes/SceneKit.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphPainter.h"

namespace skyroutes::icon {

namespace {
constexpr std::array kAll{kPaid,     kFlight,  kTakeoff, kLanding, kHangar, kStatistics, kSettings,
                          kSoundOn,  kSoundOff, kVibration, kPrivacy, kClose, kLeft, kRight,
                          kVip,      kTime,    kRange,   kLocked,  kReward, kSparkle};
}  // namespace

std::span<const Glyph> All() { return kAll; }

float SizeOf(Role role) {
    switch (role) {
        case Role::Hud: return 64.0f;
        case Role::Button: return 48.0f;
        case Role::Row: return 40.0f;
    }
    return 48.0f;
}

bool RegisterFont() { return engine::FontLibrary::Register(kFont, kFontFile, kFontPattern); }

void Paint(engine::PixelImage& image, Glyph glyph, float pixelSize, engine::Vec2 centre, engine::Color color) {
    if (const auto face = engine::FontLibrary::Find(kFont))
        engine::GlyphPainter::PaintIcon(image, *face, glyph.codePoint, pixelSize, centre, color);
}

}  // namespace skyroutes::icon

namespace skyroutes::kit {

engine::Icon& AddIcon(engine::Node& parent, std::string name, icon::Glyph glyph, icon::Role role, engine::Color color,
                      engine::Vec2 offset, engine::Vec2 anchor) {
    const float size = icon::SizeOf(role);
    engine::Icon& picture = UiNode(parent, std::move(name), offset, {size, size}, anchor).AddComponent<engine::Icon>();
    picture.font = icon::kFont;
    picture.codePoint = glyph.codePoint;
    picture.color = color;
    picture.raycastTarget = false;
    return picture;
}

}  // namespace skyroutes::kit
