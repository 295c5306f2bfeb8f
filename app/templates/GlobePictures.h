// GlobePictures: the pictures drawn over the globe, drawn by the game itself: the VIP customer's
// badge, the star icon on the VIP colour, so the badge never tells by colour alone (one picture, so
// the many badges a globe may show cost a quad each); and the shade behind the HUD's top, night
// that fades out downward, so the globe runs under the HUD without a hard edge.
#pragma once

namespace skyroutes {

struct GlobePictures {
    static constexpr const char* kVipStar = "vip-star";
    static constexpr const char* kTopShade = "top-shade";
    static constexpr float kShadeSolid = 0.7f;  // the share of the shade's height that is solid

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
