// AdDeveloperMenuBuilder: puts the ad developer menu on the SDK object: the component and, under
// the object, its closed panel on a canvas of its own, above the game and the banner and below the
// full-screen ads it asks for.
#pragma once

#include "engine/core/Node.h"
#include "publisher/ads/AdDeveloperMenu.h"

namespace publisher {

inline constexpr const char* kAdDeveloperMenuName = "AdDeveloperMenu";
// Over the game's canvases and the banner (900); an ad shown from the menu (1000) covers it.
inline constexpr int kAdDeveloperMenuSortOrder = 950;

AdDeveloperMenu& BuildAdDeveloperMenu(engine::Node& sdk);

}  // namespace publisher
