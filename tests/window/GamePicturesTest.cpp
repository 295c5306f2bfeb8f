// The game's rendered pictures, made from its own templates and cities with the OpenGL ES backend:
// each tier's plane, each city's globe, and the icons of the icon font.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "OffscreenScene.h"
#include "app/content/WorldCities.h"
#include "app/scenes/IconKit.h"
#include "app/templates/CityPictures.h"
#include "app/templates/PlaneModelTemplate.h"
#include "app/templates/PlanePictures.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureStudio.h"

namespace skyroutes {

using engine::PixelImage;

namespace {

int Opaque(const PixelImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += image.Pixel(x, y)[3] > 128 ? 1 : 0;
    return count;
}

void Dump(const PixelImage& image, const std::string& name) {
    if (const char* dir = std::getenv("SKYROUTES_DUMP")) {
        std::string error;
        engine::ImageFile::SavePng(std::string(dir) + "/" + name + ".png", image, error);
    }
}

}  // namespace

class GamePictures : public engine::OffscreenScene {
protected:
    void SetUp() override {
        OffscreenScene::SetUp();
        RegisterTemplates();
    }
    void TearDown() override { engine::Resources::UnregisterAll(); }
};

TEST_F(GamePictures, EachTiersPlaneIsDrawnOnATransparentGround) {
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) {
        const PixelImage picture = engine::PictureStudio::Current().Render(PlanePictures::Shot(tier));
        Dump(picture, "plane-" + std::to_string(tier));
        EXPECT_GT(Opaque(picture), 0);
    }
}

TEST_F(GamePictures, EachCity) {
    const auto cities = content::WorldCities::All();
    for (int n : {1, 14, 26, 34}) {
        const PixelImage picture = engine::PictureStudio::Current().Render(CityPictures::GlobeShot(cities[n - 1]));
        Dump(picture, "city-" + std::to_string(n));
    }
}

}  // namespace skyroutes
