// PublisherPictures: the pictures of the start-up screens, painted by the game itself: the game's
// logo (its plane emblem over its name) for the intro and the loading screen, and the two the
// publisher's settings name, the studio logo of the intro and the app icon of the rate-us screen.
#pragma once

namespace skyroutes {

struct PublisherPictures {
    static constexpr const char* kLogo = "skyroutes-logo";
    static constexpr const char* kStudioLogo = "studio-logo";
    static constexpr const char* kAppIcon = "app-icon";
    static constexpr int kLogoWidth = 520;
    static constexpr int kLogoHeight = 440;
    static constexpr int kStudioLogoWidth = 420;
    static constexpr int kStudioLogoHeight = 160;

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
