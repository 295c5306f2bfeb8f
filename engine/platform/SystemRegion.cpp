// SystemRegion: locale environment lookup in POSIX precedence and territory parsing.
#include "engine/platform/SystemRegion.h"

#include <cstdlib>
#include <initializer_list>

namespace engine {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsLetters(std::string_view text) {
    for (char c : text)
        if (!IsAsciiLetter(c)) return false;
    return !text.empty();
}
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string SystemRegion::CountryCode() {
    return CountryCodeFrom(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// The first set variable decides, as it does for the C library: an LC_ALL of "C" hides LANG.
std::string SystemRegion::CountryCodeFrom(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return CountryCodeOfLocale(value);
    return "";
}

std::string SystemRegion::CountryCodeOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos || !IsLetters(locale.substr(0, separator))) return "";
    std::string_view territory = locale.substr(separator + 1);
    if (territory.size() != 2 || !IsLetters(territory)) return "";
    return {ToUpper(territory[0]), ToUpper(territory[1])};
}

}  // namespace engine
