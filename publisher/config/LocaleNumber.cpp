// LocaleNumber: printf's general format in the C locale, then the user's separator.
#include "publisher/config/LocaleNumber.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <stdexcept>

namespace publisher {

// Prints a double with up to 15 significant digits, then swaps the point for the wanted separator,
// by default the one DecimalPoint finds.
std::string LocaleNumber::General(double value) { return General(value, DecimalPoint()); }

std::string LocaleNumber::General(double value, char decimalPoint) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // From 1e15 on the exponent form takes over, giving 1E+15, while 0.1 + 0.2 rounds to 0.3.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.') c = decimalPoint;
    return text;
}

char LocaleNumber::DecimalPoint() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

}  // namespace publisher
