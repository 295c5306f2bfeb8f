// LocaleNumber: a double in the general format (up to 15 significant digits, no grouping) with
// the decimal separator of the user's locale, as reports to the attribution service carry it.
#pragma once

#include <string>

namespace publisher {

class LocaleNumber {
public:
    static std::string General(double value);
    // The same with a given decimal separator.
    static std::string General(double value, char decimalPoint);
    // The separator of the locale the environment names; '.' when it names none or an unknown one.
    static char DecimalPoint();
};

}  // namespace publisher
