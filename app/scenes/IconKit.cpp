/*
 * Turns a glyph's code point and a role into an icon, either as a component on a new node or as
 * pixels in a picture. Both ways name the font by kFont, which RegisterFont files it under, so
 * registration comes before painting. The kit functions share AddIcon, which takes its square node
 * size from SizeOf, and build larger pieces from it: a labelled button's icon, the money counter
 * and the VIP badge.
 */
#include "app/scenes/IconKit.h"

#include <array>
#include <utility>

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphPainter.h"

namespace skyroutes::icon {

namespace {
// Kept by hand: a glyph newly declared in the header is missing from All() until it is added here
// too.
constexpr std::array kAll{kPaid,    kFlight, kTakeoff, kLanding, kHangar, kStatistics, kSettings,
                          kSoundOn, kSoundOff, kVibration, kPrivacy, kClose, kLeft, kRight,
                          kVip,     kTime,   kRange,   kLocked, kReward, kSparkle, kPointDown, kDone, kStarOutline,
                          kTextSize, kMotion, kNotice};
}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const Glyph> All() { return kAll; }

float SizeOf(Role role) {
    switch (role) {
        case Role::Hud: return 64.0f;
        case Role::Button: return 48.0f;
        case Role::Row: return 40.0f;
    }
    // Reached only by a value outside the enumerators; it gets the button size.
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

// Call it after the label is made, since a label added later is not moved. With the button size of
// 48 the label shifts right by 24, and the icon's centre sits 43.2 from the left edge, so it spans
// 19.2 to 67.2.
engine::Icon& AddLeadingIcon(engine::Node& control, icon::Glyph glyph, engine::Color color) {
    const float size = icon::SizeOf(icon::Role::Button);
    if (engine::Node* label = control.Find("Label")) label->EnsureRect().anchoredPosition = {size * 0.5f, 0.0f};
    return AddIcon(control, "Icon", glyph, icon::Role::Button, color, {size * 0.9f, 0.0f}, {0.0f, 0.5f});
}

MoneyBox AddMoneyBox(engine::Node& parent, std::string name) {
    // Wide enough for ten digits at a readable size; a larger sum shrinks to fit.
    // It pulses about its middle, which moves right as it grows with the text, so its left edge stays put.
    engine::Node& box = UiNode(parent, std::move(name), {250.0f, -100.0f}, {440.0f, 110.0f}, {0.0f, 1.0f});
    // Each size is paired with a position that holds the left edge at 30: 250 - 220, 257.5 - 227.5
    // and 290 - 260. Change one and the other must follow.
    engine::ScalesWithText::On(box, engine::ScalesWithText::Axes::Neither)
        .SizeAt(1.25f, {455.0f, 110.0f}).SizeAt(1.5f, {520.0f, 110.0f})
        .PositionAt(1.25f, {257.5f, -100.0f}).PositionAt(1.5f, {290.0f, -100.0f});
    AddIcon(UiNode(box, "Coin", {-175.0f, 0.0f}, {90.0f, 90.0f}), "Icon", icon::kPaid, icon::Role::Hud, palette::kGold);
    engine::Node& amount = UiNode(box, "Amount", {55.0f, 0.0f}, {330.0f, 100.0f});
    // The amount keeps its centre at 55, so these widths hold its right edge on the box's: 55 +
    // 165 = 220, then 227.5, then 260.
    engine::ScalesWithText::On(amount, engine::ScalesWithText::Axes::Neither).SizeAt(1.25f, {345.0f, 100.0f}).SizeAt(1.5f, {410.0f, 100.0f});
    engine::Image& look = AddImage(amount, palette::kPanel);
    look.borderWidth = kPanelBorder;
    look.borderColor = palette::kLine;
    return {box, AddNumber(Stretch(amount, "Text", 10.0f), "0", 56.0f)};
}

engine::Node& AddVipBadge(engine::Node& parent, engine::Vec2 offset, engine::Vec2 anchor) {
    engine::Node& badge = UiNode(parent, "Vip", offset, {130.0f, 50.0f}, anchor);
    engine::ScalesWithText::On(badge);
    AddImage(badge, palette::kVip);
    // Anchored to the left edge, as the label is, so widening the badge does not part the two.
    AddIcon(badge, "Star", icon::kVip, icon::Role::Row, palette::kText, {26.0f, 0.0f}, {0.0f, 0.5f});
    // The word keeps to the right of the star as the badge grows with the text.
    engine::Node& label = UiNode(badge, "Label", {85.0f, 0.0f}, {80.0f, 50.0f}, {0.0f, 0.5f});
    AddText(label, "VIP", 36.0f);
    GrowsWithText(label);
    return badge;
}

}  // namespace skyroutes::kit
