// GeneratedCities: a world of any number of cities spread evenly over the globe, for measuring
// how the scene "Game" grows with its airports. The names live here; the cities point at them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/content/City.h"

namespace skyroutes::bench {

class GeneratedCities {
public:
    explicit GeneratedCities(int count);
    GeneratedCities(const GeneratedCities&) = delete;
    GeneratedCities& operator=(const GeneratedCities&) = delete;

    std::span<const content::City> All() const { return cities; }

private:
    std::vector<std::string> names;
    std::vector<content::City> cities;
};

}  // namespace skyroutes::bench
