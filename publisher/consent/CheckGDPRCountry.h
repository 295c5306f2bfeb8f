// CheckGDPRCountry: whether the user's country asks for consent: the 27 EU countries and the
// United Kingdom, matched by English name exactly as the table writes it.
#pragma once

#include <array>
#include <string>
#include <utility>

namespace publisher {

class CheckGDPRCountry {
public:
    // English name and international calling code, in this order; only the names are used.
    static constexpr std::array<std::pair<const char*, const char*>, 28> countryCodesMapping = {{
        {"Austria", "43"},     {"Belgium", "32"},     {"Bulgaria", "359"},      {"Croatia", "385"},
        {"Cyprus", "357"},     {"Czechia", "420"},    {"Denmark", "45"},        {"Estonia", "372"},
        {"Finland", "358"},    {"France", "33"},      {"Germany", "49"},        {"Greece", "30"},
        {"Hungary", "36"},     {"Ireland", "353"},    {"Italy", "39"},          {"Latvia", "371"},
        {"Lithuania", "370"},  {"Luxembourg", "352"}, {"Malta", "356"},         {"Netherlands", "31"},
        {"Poland", "48"},      {"Portugal", "351"},   {"Romania", "40"},        {"Slovakia", "421"},
        {"Slovenia", "386"},   {"Spain", "34"},       {"Sweden", "46"},         {"United Kingdom", "44"},
    }};

    // The detected region (the United States when none was detected) is in the table.
    static bool CheckCountryForGDPR();
    static bool NeedsConsent(const std::string& englishName);
};

}  // namespace publisher
