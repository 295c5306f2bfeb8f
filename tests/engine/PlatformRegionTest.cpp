// SystemRegion: the country code from locale names and from the precedence of the variables.
#include "engine/platform/SystemRegion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks how a country code is read from a locale name, and which of three variables supplies that
// name. Both functions take their input as arguments, so the tests leave the environment alone and
// can run in any order. A name without a territory of two ASCII letters gives an empty code, not
// an error.
TEST(SystemRegion, LocaleNameGivesItsTerritoryInUpperCase) {
    struct Case {
        const char* locale;
        const char* country;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "US"}, {"de_DE@euro", "DE"}, {"sr_RS.UTF-8@latin", "RS"}, {"fr_ca", "CA"},
        {"pt-BR", "BR"},       {"C", ""},            {"POSIX", ""},             {"C.UTF-8", ""},
        {"", ""},              {"en", ""},           {"es_419", ""},            {"en_USA", ""},
        {"_US", ""},           {"e1_US", ""},        {"en_U", ""},              {"en_\xC3\x9C" "S", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemRegion::CountryCodeOfLocale(c.locale), c.country) << c.locale;
}

TEST(SystemRegion, FirstSetVariableDecidesInTheOrderLcAllLcMessagesLang) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* country;
    };
    // An empty value counts as unset and passes the choice on. C counts as set: it wins over fr_FR
    // and, having no territory, gives an empty code instead of falling through.
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR", "en_US", "DE"},
        {nullptr, "fr_FR", "en_US", "FR"},
        {"", "", "en_US.UTF-8", "US"},
        {"C", "fr_FR", "en_US", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A std::string cannot be made from a null pointer, so an unset variable is shown as a
        // dash.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + "|" + (c.lcMessages ? c.lcMessages : "-") + "|" +
                     (c.lang ? c.lang : "-"));
        EXPECT_EQ(SystemRegion::CountryCodeFrom(c.lcAll, c.lcMessages, c.lang), c.country);
    }
}

}  // namespace
}  // namespace engine
