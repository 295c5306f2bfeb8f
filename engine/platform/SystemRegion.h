// SystemRegion: the user's country as the system locale names it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SystemRegion {
public:
    // Two upper-case letters ("US"), or "" when the locale names no country.
    static std::string CountryCode();
    // The same from given LC_ALL, LC_MESSAGES and LANG values (null for unset).
    static std::string CountryCodeFrom(const char* lcAll, const char* lcMessages, const char* lang);
    // The territory of one locale name, language[_territory][.codeset][@modifier].
    static std::string CountryCodeOfLocale(std::string_view locale);
};

}  // namespace engine
