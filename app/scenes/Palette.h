// Palette: the colours of the game's screens, named by use (sRGB). Gold means money and reward,
// airline blue the airline and its controls, white text; panel bodies are opaque night.
#pragma once

#include "engine/core/Color.h"

namespace skyroutes::palette {

inline constexpr engine::Color kNight = engine::Color::Hex(0x0B1A33);     // backgrounds, panel bodies
inline constexpr engine::Color kPanel = engine::Color::Hex(0x13284A);     // cards and rows on a panel
inline constexpr engine::Color kLine = engine::Color::Hex(0x24406E);      // dividers, bar tracks, disabled fills
inline constexpr engine::Color kAirline = engine::Color::Hex(0x2E86E6);   // buttons, selection, the livery
inline constexpr engine::Color kGold = engine::Color::Hex(0xF5C04A);      // money, coins, rewards
inline constexpr engine::Color kGoldDeep = engine::Color::Hex(0xB9862A);  // coin rims, pressed gold
inline constexpr engine::Color kText = engine::Color::Hex(0xF4F7FB);      // text on dark
inline constexpr engine::Color kMuted = engine::Color::Hex(0x9FB1CC);     // secondary text, captions
inline constexpr engine::Color kVip = engine::Color::Hex(0xE85BB5);       // VIP badge and rows, with a star
inline constexpr engine::Color kAlert = engine::Color::Hex(0xE5484D);     // "cannot save", errors
// The sun: a pale core in a ring of warmer rays, so it never reads as one of the gold coins.
inline constexpr engine::Color kSunCore = engine::Color::Hex(0xFFF4D6);
inline constexpr engine::Color kSunRays = engine::Color::Hex(0xFFC65C);
inline constexpr engine::Color kBarBack = engine::Color::Hex(0x0A1630, 0.85f);
inline constexpr engine::Color kCursor = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);

}  // namespace skyroutes::palette
