// WorldCities: the cities of the globe in unlock order, from western Europe out over Africa, Asia
// and Oceania to the Americas, and the size of the globe they sit on.
#pragma once

#include <span>

#include "app/content/City.h"

namespace skyroutes::content {

class WorldCities {
public:
    // With this radius a world unit is about 1300 km on the ground, so the first cities' legs fall
    // on both sides of the 1.5 and 1.75 unit price thresholds.
    static constexpr float kGlobeRadius = 5.0f;
    // The globe is turned so that this point faces the camera at start: the first cities.
    static constexpr float kFacingLatitude = 40.0f;
    static constexpr float kFacingLongitude = 6.0f;

    static std::span<const City> All();
    // The highest city index that can be unlocked; the one after it stays the caption's next city.
    static int MaxLevel() { return MaxLevelOf(All()); }
    static int MaxLevelOf(std::span<const City> cities) { return static_cast<int>(cities.size()) - 2; }
};

}  // namespace skyroutes::content
