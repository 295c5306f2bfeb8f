// CountryNames: English country names by two-letter code, from the iso-codes package's list of
// countries, read once on first use. Without that file no name is known (logged once).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "publisher/consent/Country.h"

namespace publisher {

class CountryNames {
public:
    static constexpr const char* kDefaultSource = "/usr/share/iso-codes/json/iso_3166-1.json";

    // The country with that code (either case), or nothing when the code names none.
    static std::optional<Country> FromCode(std::string_view code);
    // The code with its name where one is known, else the code alone.
    static Country Named(std::string_view code);

    // Reads the names from another file from now on (tests).
    static void SetSource(std::filesystem::path file);

private:
    struct Table {
        std::filesystem::path source = kDefaultSource;
        bool read = false;
        std::unordered_map<std::string, std::string> names;  // code -> name
    };
    static Table& table();
    static const std::unordered_map<std::string, std::string>& Names();
    static void Read(Table& table);
};

}  // namespace publisher
