// CityPictures: the pictures of each city, made for it alone: the globe turned to the city with a
// gold pin on it (rendered offscreen from a globe of its own: large for the new-city panel's
// badge, small for the destination rows, which show many at once), and a plate with the city's
// name (painted, for the panel's ribbon); and the gold ring that frames the badge. Each is made
// the first time something draws it.
#pragma once

#include <span>
#include <string>

#include "app/content/City.h"
#include "engine/render/PictureStudio.h"

namespace skyroutes {

struct CityPictures {
    static constexpr int kGlobeSize = 384;  // pixels a side; the badge is 420 units across
    static constexpr int kIconSize = 128;   // a row's picture is 130 units across
    static constexpr int kPlateWidth = 512;
    static constexpr int kPlateHeight = 112;
    static constexpr const char* kRing = "city-badge-ring";

    // By the airport's number (from 1, in the cities' order).
    static std::string GlobeName(int number) { return "city-globe-" + std::to_string(number); }
    static std::string IconName(int number) { return "city-icon-" + std::to_string(number); }
    static std::string PlateName(int number) { return "city-plate-" + std::to_string(number); }

    // The globe turned to `city`, `size` pixels a side.
    static engine::PictureStudio::Shot GlobeShot(const content::City& city, int size = kGlobeSize);
    // The plate with `name` on it; its lettering shrinks to fit long names.
    static engine::PixelImage Plate(const std::string& name);
    // Every city's pictures, numbered in the cities' order, and the ring.
    static void Register(std::span<const content::City> cities);
};

}  // namespace skyroutes
