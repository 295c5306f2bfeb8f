// The executable's headless pictures: drawn offscreen at the --size given, on demand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/render/ImageFile.h"

namespace engine {

TEST(HeadlessScreenshot, AHeadlessRunWritesAPictureOfItsScreenSize) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "skyroutes-headless-shot";
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "shot.png";
    // A region that is not asked for consent and no country service: the intro is on screen.
    const std::string command = "LC_ALL=C.UTF-8 " + std::string(SKYROUTES_BINARY) +
                                " --headless --seed 1 --size 270x480 --after 2 --country-host 127.0.0.1:1 --data-dir " +
                                folder.string() + " --screenshot " + file.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::optional<PixelImage> picture = ImageFile::Load(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 270);
    EXPECT_EQ(picture->height, 480);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture->height; y += 4)
        for (int x = 0; x < picture->width; x += 4) {
            const std::uint8_t* p = picture->Pixel(x, y);
            colours.insert(p[0] | p[1] << 8 | p[2] << 16);
        }
    EXPECT_GT(colours.size(), 2u) << "the start screen has more on it than a clear colour";
}

}  // namespace engine
