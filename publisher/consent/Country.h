// Country: a country as the region check knows it: its two-letter code and its English name.
#pragma once

#include <string>

namespace publisher {

struct Country {
    std::string code;         // upper case, "DE"
    std::string englishName;  // "Germany"; empty when no name is known for the code

    bool Empty() const { return code.empty(); }
    bool operator==(const Country&) const = default;
};

}  // namespace publisher
