// The names of the game's scenes, as the build registers them.
#pragma once

namespace skyroutes::scenes {

inline constexpr const char* kStart = "Start";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kGame = "Game";

}  // namespace skyroutes::scenes
