// GlobeLooks: the globe's first look and the three area looks that fade in over it as the number
// of cities grows. Each area look tints the same map in its own colour, so the continents stay
// where the cities are while the whole globe plainly changes.
#pragma once

#include <span>

#include "app/content/GlobeLook.h"

namespace skyroutes::content {

class GlobeLooks {
public:
    static const GlobeLook& First();
    // Earths[0..2]: transparent, starting unseen, each a little above the one before.
    static std::span<const GlobeLook> Areas();
    // How far above the globe's radius each area look sits, so the layers never fight for depth.
    static constexpr float kLayerGap = 0.01f;
};

}  // namespace skyroutes::content
