// GlobeOverlay: how the UI drawn over the globe stacks. Each kind of overlay has a canvas sort
// order below the HUD's (0), so every panel covers the globe's labels; and a priority for the
// screen anchors, so where they meet the VIP customer shows first, then the legs' prices, then the
// cities' names, newer cities before older ones within a kind (the airport's number is added).
#pragma once

namespace skyroutes::overlay {

inline constexpr int kNameOrder = -3;
inline constexpr int kInformationOrder = -2;
inline constexpr int kVipOrder = -1;

inline constexpr int kNamePriority = 1000;
inline constexpr int kInformationPriority = 2000;
inline constexpr int kVipPriority = 3000;

}  // namespace skyroutes::overlay
