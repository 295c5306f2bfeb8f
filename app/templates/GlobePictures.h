// GlobePictures: the pictures the globe's overlays show, drawn by the game itself: the VIP
// customer's badge, a star on the VIP colour, so the badge never tells by colour alone.
#pragma once

namespace skyroutes {

struct GlobePictures {
    static constexpr const char* kVipStar = "vip-star";

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
