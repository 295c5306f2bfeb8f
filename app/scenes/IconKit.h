// IconKit: the icons of the game's screens. Each is a glyph of the Material Design icon font
// (Debian's fonts-material-design-icons-iconfont), by the code point the font's CSS gives its
// name; each role has one size on the 1080x1920 reference canvas, and the palette tints them.
// kit::AddIcon puts one on a node; icon::Paint puts one into a picture the game makes.
#pragma once

#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/math/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Text.h"

namespace skyroutes::icon {

inline constexpr const char* kFont = "Material Icons";
inline constexpr const char* kFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
inline constexpr const char* kFontPattern = "Material Icons";

struct Glyph {
    const char* name;  // as the font's CSS names it
    char32_t codePoint;
};

inline constexpr Glyph kPaid{"paid", 0xF041};  // money
inline constexpr Glyph kFlight{"flight", 0xE539};  // the fleet
inline constexpr Glyph kTakeoff{"flight_takeoff", 0xE905};
inline constexpr Glyph kLanding{"flight_land", 0xE904};
inline constexpr Glyph kHangar{"build", 0xE869};
inline constexpr Glyph kStatistics{"bar_chart", 0xE26B};
inline constexpr Glyph kSettings{"settings", 0xE8B8};
inline constexpr Glyph kSoundOn{"volume_up", 0xE050};
inline constexpr Glyph kSoundOff{"volume_off", 0xE04F};
inline constexpr Glyph kVibration{"vibration", 0xE62D};
inline constexpr Glyph kPrivacy{"privacy_tip", 0xF0DC};
inline constexpr Glyph kClose{"close", 0xE5CD};
inline constexpr Glyph kLeft{"chevron_left", 0xE5CB};
inline constexpr Glyph kRight{"chevron_right", 0xE5CC};
inline constexpr Glyph kVip{"star", 0xE838};  // also a lit rating star
inline constexpr Glyph kStarOutline{"star_border", 0xE83A};  // a rating star not chosen
inline constexpr Glyph kTime{"schedule", 0xE8B5};
inline constexpr Glyph kRange{"public", 0xE80B};
inline constexpr Glyph kLocked{"lock", 0xE897};
inline constexpr Glyph kReward{"emoji_events", 0xEA23};
inline constexpr Glyph kSparkle{"auto_awesome", 0xE65F};
inline constexpr Glyph kPointDown{"arrow_downward", 0xE5DB};  // a hint's way to its control
inline constexpr Glyph kDone{"check_circle", 0xE86C};          // a part at its highest level
inline constexpr Glyph kTextSize{"format_size", 0xE245};
inline constexpr Glyph kMotion{"slow_motion_video", 0xE068};
inline constexpr Glyph kNotice{"notifications", 0xE7F4};

// Every icon above.
std::span<const Glyph> All();

enum class Role { Hud, Button, Row };
// Canvas units: HUD 64, buttons 48, rows 40.
float SizeOf(Role role);

// Registers the icon font, at start-up; false, logged, when it is missing: icons then draw
// nothing and everything else works on.
bool RegisterFont();

// Paints `glyph` at `pixelSize` centred on `centre` into a picture; nothing when the font is missing.
void Paint(engine::PixelImage& image, Glyph glyph, float pixelSize, engine::Vec2 centre, engine::Color color);

}  // namespace skyroutes::icon

namespace skyroutes::kit {

// The icon on a new child `name` of `parent`, its role's size, `offset` from the point `anchor`
// of the parent, in `color`. It takes no taps: they reach the control beneath.
engine::Icon& AddIcon(engine::Node& parent, std::string name, icon::Glyph glyph, icon::Role role, engine::Color color,
                      engine::Vec2 offset = {0.0f, 0.0f}, engine::Vec2 anchor = {0.5f, 0.5f});
// A button's icon at the left end of a control labelled by kit::AddLabel, the label moved clear.
engine::Icon& AddLeadingIcon(engine::Node& control, icon::Glyph glyph, engine::Color color);
// The money counter, one look wherever it shows (the HUD, the hangar): a node `name` at the top
// left of `parent` holding the coin (child 0, "Coin") and the sum on a panel-coloured box with a line
// border (child 1, "Amount", whose child "Text" is the sum, shrinking to fit).
struct MoneyBox {
    engine::Node& box;
    engine::Text& sum;
};
MoneyBox AddMoneyBox(engine::Node& parent, std::string name);
// The VIP badge: the VIP colour is never shown alone, so a star and the word go on it.
engine::Node& AddVipBadge(engine::Node& parent, engine::Vec2 offset, engine::Vec2 anchor = {0.5f, 0.5f});

}  // namespace skyroutes::kit
