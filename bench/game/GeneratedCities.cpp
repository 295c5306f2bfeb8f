// GeneratedCities: points of a Fibonacci spiral, so that neighbours are about equally far apart
// at every count and legs fall both near and far as in the real world.
#include "GeneratedCities.h"

#include <cmath>

namespace skyroutes::bench {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kGoldenAngleDegrees = 180.0 * (3.0 - 2.23606797749979);
}  // namespace

GeneratedCities::GeneratedCities(int count) {
    names.reserve(static_cast<std::size_t>(count));
    cities.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back("CITY " + std::to_string(i + 1));
        const double z = 1.0 - (2.0 * i + 1.0) / count;
        const double latitude = std::asin(z) * 180.0 / kPi;
        const double longitude = std::remainder(i * kGoldenAngleDegrees, 360.0);
        cities.push_back({names.back().c_str(), static_cast<float>(latitude), static_cast<float>(longitude)});
    }
}

}  // namespace skyroutes::bench
