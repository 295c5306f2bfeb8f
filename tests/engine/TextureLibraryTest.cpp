// The texture library: pictures registered as makers are painted once, when first found, made
// again under the same version after their pixels were released, and asked again while they
// cannot be made; the built-in edge fades run from opaque to clear.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/FadeTexture.h"
#include "engine/render/TextureLibrary.h"

using namespace engine;

// Each test builds an Application, takes the current TextureLibrary and registers pictures as
// makers or as ready pixels. Counters and flags captured by the makers show when they run. Find is
// the call that makes a maker paint, and it returns null while there is no picture; Has, Version
// and Release never paint.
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

// Both registrations use one name. The width of 2 shows that the later one is found, and the
// untouched flag shows that the first maker was dropped without being run.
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

TEST(TextureLibrary, AReleasedPictureIsMadeAgainUnderItsVersionWhilePixelsRegisteredAsSuchStay) {
    Application app;
    TextureLibrary& library = TextureLibrary::Current();
    int painted = 0;
    library.Register("badge", [&painted] {
        ++painted;
        return PixelImage(4, 2);
    });
    library.Register("icon", PixelImage(2, 2));
    // Version 0 stands both for a picture not painted yet and for a name never registered, and
    // asking for it does not run the maker.
    EXPECT_EQ(library.Version("badge"), 0u) << "not made yet";
    EXPECT_EQ(library.Version("nothing"), 0u);
    const std::uint64_t version = library.Find("badge")->version;

    // The badge has a maker, so its pixels can be dropped and painted again; the icon came as bare
    // pixels, so its release must leave them in place. Releasing an unknown name does nothing.
    library.Release("badge");
    library.Release("icon");
    library.Release("nothing");
    EXPECT_EQ(library.Version("badge"), version) << "a drawer holding the texture keeps it";
    EXPECT_EQ(painted, 1) << "releasing makes nothing";
    const TextureLibrary::Entry* again = library.Find("badge");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->version, version);
    EXPECT_EQ(again->image.width, 4);
    EXPECT_EQ(painted, 2);
    ASSERT_NE(library.Find("icon"), nullptr);
    EXPECT_EQ(library.Find("icon")->image.width, 2) << "nothing could make it again";
}

TEST(TextureLibrary, AMakerThatCannotMakeItsPictureYetIsAskedAgainLater) {
    Application app;
    TextureLibrary& library = TextureLibrary::Current();
    bool ready = false;
    int asked = 0;
    library.Register("rendered", [&] {
        ++asked;
        // An empty PixelImage is how a maker says it has no picture yet. Find then returns null
        // and stores no result, so the next Find asks again.
        return ready ? PixelImage(16, 16) : PixelImage();
    });
    EXPECT_EQ(library.Find("rendered"), nullptr);
    EXPECT_EQ(library.Find("rendered"), nullptr);
    EXPECT_TRUE(library.Has("rendered")) << "kept for when it can be made";
    ready = true;
    const TextureLibrary::Entry* made = library.Find("rendered");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->image.width, 16);
    // Two refusals and one success; the Has between them asked nothing.
    EXPECT_EQ(asked, 3);
}

TEST(TextureLibrary, TheBuiltInFadesAreOpaqueAtTheEdgeTheyNameAndClearAtTheOther) {
    Application app;
    TextureLibrary& library = TextureLibrary::Current();
    const struct {
        const char* name;
        bool opaqueTop;
    } fades[] = {{FadeTexture::kOpaqueTop, true}, {FadeTexture::kOpaqueBottom, false}};
    for (const auto& fade : fades) {
        EXPECT_TRUE(library.Has(fade.name)) << fade.name << " before it is first found";
        const TextureLibrary::Entry* entry = library.Find(fade.name);
        ASSERT_NE(entry, nullptr) << fade.name;
        const PixelImage& image = entry->image;
        // Alpha is the fourth component of a pixel, read here from the middle column.
        const auto alphaAt = [&image](int row) { return image.Pixel(image.width / 2, row)[3]; };
        const int opaqueRow = fade.opaqueTop ? 0 : image.height - 1;
        // Mirrors the opaque row: with a height of 4, row 0 gives 3 and row 3 gives 0.
        const int clearRow = image.height - 1 - opaqueRow;
        EXPECT_GE(alphaAt(opaqueRow), 250) << fade.name;
        EXPECT_LE(alphaAt(clearRow), 5) << fade.name;
        // Walks from the opaque edge to the clear one, comparing each row with its neighbour
        // nearer the opaque edge. With a height of 4 and an opaque bottom, step 1 compares row 2
        // with row 3. Equal neighbours pass, so the fade may have flat stretches but may never
        // grow more opaque again.
        for (int step = 1; step < image.height; ++step) {
            const int row = fade.opaqueTop ? step : image.height - 1 - step;
            const int nearer = fade.opaqueTop ? row - 1 : row + 1;
            EXPECT_LE(alphaAt(row), alphaAt(nearer)) << fade.name << " row " << row;
        }
        EXPECT_EQ(image.Pixel(0, image.height / 2)[3], alphaAt(image.height / 2)) << "the same across";
    }
}
