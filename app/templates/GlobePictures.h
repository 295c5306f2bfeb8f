// GlobePictures: the pictures the globe's overlays show, drawn by the game itself: the VIP
// customer's badge, the star icon on the VIP colour, so the badge never tells by colour alone. One
// picture, so the many badges a globe may show cost a quad each.
#pragma once

namespace skyroutes {

struct GlobePictures {
    static constexpr const char* kVipStar = "vip-star";

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
