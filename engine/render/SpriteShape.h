// SpriteShape: what a sprite name stands for: the built-in shapes "rounded" and "circle", a plain
// fill for "" and names no picture has, else a picture of the texture library.
#pragma once

namespace engine {

enum class SpriteShape { Plain, Rounded, Circle, Picture };

inline constexpr const char* kRoundedSprite = "rounded";
inline constexpr const char* kCircleSprite = "circle";

}  // namespace engine
