// The game's rendered pictures, made from its own templates and cities with the OpenGL ES backend:
// each tier's plane and each city's globe, on a transparent ground and told apart.
#include <array>
#include <cstdlib>

#include "OffscreenScene.h"
#include "app/content/WorldCities.h"
#include "app/templates/CityPictures.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/PictureStudio.h"

namespace skyroutes {

using engine::PixelImage;

namespace {

// Renders the plane of each tier and the globes of four cities through PictureStudio and judges
// them by their pixels, with no stored pictures to compare with. Alpha tells how much of a picture
// is filled and whether the subject stays clear of the edges; colour differences against the
// pictures rendered earlier in the same test show that no two look alike. The fixture registers
// the templates before each test and unregisters all resources after it.
int Covered(const PixelImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += image.Pixel(x, y)[3] > 128 ? 1 : 0;
    return count;
}

// Nothing drawn along the picture's border: the ground shows through all round.
bool ClearBorder(const PixelImage& image) {
    // The border must be exactly 0, stricter than the half alpha that Covered asks for, so even a
    // faint blended edge counts as touching it.
    for (int i = 0; i < image.width; ++i)
        for (int y : {0, image.height - 1})
            if (image.Pixel(i, y)[3] != 0) return false;
    for (int i = 0; i < image.height; ++i)
        for (int x : {0, image.width - 1})
            if (image.Pixel(x, i)[3] != 0) return false;
    return true;
}

// Pixels whose colour differs clearly between two pictures of one size.
int Differing(const PixelImage& a, const PixelImage& b) {
    int count = 0;
    // Only the size of the first picture bounds the loop, so the second must be at least as large;
    // the tests assert the width before they compare.
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        int distance = 0;
        for (std::size_t c = 0; c < 4; ++c) distance += std::abs(a.pixels[i + c] - b.pixels[i + c]);
        // The sum runs over red, green, blue and alpha. A change of 20 in three channels makes 60
        // and does not count, 61 does, so slight shading differences are ignored.
        count += distance > 60 ? 1 : 0;
    }
    return count;
}

}  // namespace

class GamePictures : public engine::OffscreenScene {
protected:
    void SetUp() override {
        // The base is set up first, then the templates are added to it.
        OffscreenScene::SetUp();
        RegisterTemplates();
    }
    void TearDown() override { engine::Resources::UnregisterAll(); }
};

TEST_F(GamePictures, EachTiersPlaneFillsItsPictureOnATransparentGroundAndLooksItsOwn) {
    std::array<PixelImage, PlaneModelTemplate::kTiers> planes;
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        SCOPED_TRACE(tier);
        PixelImage& picture = planes[static_cast<std::size_t>(tier - 1)];
        picture = engine::PictureStudio::Render(PlanePictures::Shot(tier));
        ASSERT_EQ(picture.width, PlanePictures::kSize);
        const int area = picture.width * picture.height;
        EXPECT_GT(Covered(picture), area / 8) << "the plane, not a speck";
        EXPECT_LT(Covered(picture), area * 3 / 4) << "a plane, not a filled square";
        EXPECT_TRUE(ClearBorder(picture));
        // Compares with lower tiers only, whose pictures are already in the array: tier 3 with 1
        // and 2, tier 1 with none. Each pair is met once.
        for (int other = 1; other < tier; ++other)
            EXPECT_GT(Differing(picture, planes[static_cast<std::size_t>(other - 1)]), area / 20) << "like tier " << other;
    }
}

TEST_F(GamePictures, EachCitysGlobeIsTurnedToItWithItsPin) {
    const auto cities = content::WorldCities::All();
    // These are positions in the list All() returns, so reordering that list changes which cities
    // are tested.
    const std::array<std::size_t, 4> chosen{0, 1, 13, 33};  // London and Paris, near; Dubai; New York
    std::array<PixelImage, chosen.size()> globes;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        SCOPED_TRACE(cities[chosen[i]].name);
        globes[i] = engine::PictureStudio::Render(CityPictures::GlobeShot(cities[chosen[i]]));
        const PixelImage& picture = globes[i];
        ASSERT_EQ(picture.width, CityPictures::kGlobeSize);
        EXPECT_TRUE(ClearBorder(picture)) << "the whole globe, space round it";
        EXPECT_GT(Covered(picture), picture.width * picture.height / 2);
        const std::uint8_t* centre = picture.Pixel(picture.width / 2, picture.height / 2);
        // Gold is high in red, middling in green and low in blue. White would fail on the blue
        // limit, and a blue sea on the red one.
        EXPECT_GT(centre[0], 150) << "the gold pin at the middle";
        EXPECT_GT(centre[1], 100);
        EXPECT_LT(centre[2], 120);
        // Four globes make 0 + 1 + 2 + 3 = 6 comparisons. The share asked for is a fiftieth of the
        // picture, below the twentieth for planes.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(Differing(picture, globes[j]), picture.width * picture.height / 50) << "like " << cities[chosen[j]].name;
    }
}

}  // namespace skyroutes
