// PublisherPictures: the two pictures the publisher's settings name, drawn by the game itself: the
// studio logo of the intro and the app icon of the rate-us screen.
#pragma once

namespace skyroutes {

struct PublisherPictures {
    static constexpr const char* kStudioLogo = "studio-logo";
    static constexpr const char* kAppIcon = "app-icon";

    // Into the running application's texture library.
    static void Register();
};

}  // namespace skyroutes
