// SceneLayers: the render layers of the scene "Game". The hangar's room, its camera and its lamp
// keep to a layer of their own, so that the globe's camera and sun leave it alone and the other way
// round.
#pragma once

#include <cstdint>

namespace skyroutes::layers {

inline constexpr int kHangar = 5;
inline constexpr std::uint32_t kHangarMask = 1u << kHangar;
inline constexpr std::uint32_t kWorldMask = ~kHangarMask;

}  // namespace skyroutes::layers
