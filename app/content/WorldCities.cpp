/*
 * Holds the globe's cities as one compile-time table and hands it out as a read-only view. The
 * scene builder walks that view in order, numbers the cities from 1 and places each by its
 * latitude and longitude, so a row's position matters as much as its contents.
 */
#include "app/content/WorldCities.h"

#include <array>

namespace skyroutes::content {

namespace {

// Degrees, with south and west negative. The row's number goes into the airport's "planetype" save
// key and picture names, so moving a row changes both. These 36 rows give a MaxLevel of 34.
constexpr std::array kCities{
    City{"LONDON", 51.5074f, -0.1278f},
    City{"PARIS", 48.8566f, 2.3522f},
    City{"ROME", 41.9028f, 12.4964f},
    City{"ATHENS", 37.9838f, 23.7275f},
    City{"MADRID", 40.4168f, -3.7038f},
    City{"AMSTERDAM", 52.3676f, 4.9041f},
    City{"BERLIN", 52.5200f, 13.4050f},
    City{"VIENNA", 48.2082f, 16.3738f},
    City{"STOCKHOLM", 59.3293f, 18.0686f},
    City{"ISTANBUL", 41.0082f, 28.9784f},
    City{"MOSCOW", 55.7558f, 37.6173f},
    City{"CASABLANCA", 33.5731f, -7.5898f},
    City{"CAIRO", 30.0444f, 31.2357f},
    City{"DUBAI", 25.2048f, 55.2708f},
    City{"LAGOS", 6.5244f, 3.3792f},
    City{"NAIROBI", -1.2921f, 36.8219f},
    City{"JOHANNESBURG", -26.2041f, 28.0473f},
    City{"MUMBAI", 19.0760f, 72.8777f},
    City{"DELHI", 28.6139f, 77.2090f},
    City{"BANGKOK", 13.7563f, 100.5018f},
    City{"SINGAPORE", 1.3521f, 103.8198f},
    City{"HONG KONG", 22.3193f, 114.1694f},
    City{"SHANGHAI", 31.2304f, 121.4737f},
    City{"BEIJING", 39.9042f, 116.4074f},
    City{"SEOUL", 37.5665f, 126.9780f},
    City{"TOKYO", 35.6762f, 139.6503f},
    City{"SYDNEY", -33.8688f, 151.2093f},
    City{"AUCKLAND", -36.8485f, 174.7633f},
    City{"HONOLULU", 21.3069f, -157.8583f},
    City{"VANCOUVER", 49.2827f, -123.1207f},
    City{"SAN FRANCISCO", 37.7749f, -122.4194f},
    City{"LOS ANGELES", 34.0522f, -118.2437f},
    City{"MEXICO CITY", 19.4326f, -99.1332f},
    City{"NEW YORK", 40.7128f, -74.0060f},
    City{"RIO DE JANEIRO", -22.9068f, -43.1729f},
    City{"BUENOS AIRES", -34.6037f, -58.3816f},
};

}  // namespace

// The view points into static storage, so it stays valid after the call.
std::span<const City> WorldCities::All() { return kCities; }

}  // namespace skyroutes::content
