// The texture library: pictures registered as makers are painted once, when first found.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/TextureLibrary.h"

using namespace engine;

TEST(TextureLibrary, AMakerPaintsItsPictureOnceWhenFirstFound) {
    Application app;
    TextureLibrary& library = TextureLibrary::Current();
    int painted = 0;
    library.Register("badge", [&painted] {
        ++painted;
        return PixelImage(4, 2);
    });
    EXPECT_EQ(painted, 0);

    const TextureLibrary::Entry* first = library.Find("badge");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->image.width, 4);
    const std::uint64_t version = first->version;
    EXPECT_EQ(library.Find("badge")->version, version);
    EXPECT_EQ(painted, 1);
}

TEST(TextureLibrary, ALaterRegistrationReplacesAPictureNotYetPainted) {
    Application app;
    TextureLibrary& library = TextureLibrary::Current();
    bool painted = false;
    library.Register("icon", [&painted] {
        painted = true;
        return PixelImage(8, 8);
    });
    library.Register("icon", PixelImage(2, 2));
    ASSERT_NE(library.Find("icon"), nullptr);
    EXPECT_EQ(library.Find("icon")->image.width, 2);
    EXPECT_FALSE(painted);
}
