// Palette: the colours of the game's screens, named by use.
#pragma once

#include "engine/core/Color.h"

namespace skyroutes::palette {

inline constexpr engine::Color kNight = engine::Color::Hex(0x0B1B3A);
inline constexpr engine::Color kPanel = engine::Color::Hex(0x12305E, 0.92f);
inline constexpr engine::Color kSky = engine::Color::Hex(0x2E86DE);
inline constexpr engine::Color kGold = engine::Color::Hex(0xF9C74F);
inline constexpr engine::Color kBarBack = engine::Color::Hex(0x0A1630, 0.85f);
inline constexpr engine::Color kText = engine::Color::White();
inline constexpr engine::Color kCursor = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);

}  // namespace skyroutes::palette
