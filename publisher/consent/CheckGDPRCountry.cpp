// CheckGDPRCountry: a name match, so a country whose English name is written differently from the
// table's is not asked.
#include "publisher/consent/CheckGDPRCountry.h"

#include "publisher/consent/CountryNames.h"
#include "publisher/consent/RegionIdentifier.h"

namespace publisher {

bool CheckGDPRCountry::NeedsConsent(const std::string& englishName) {
    for (const auto& entry : countryCodesMapping)
        if (englishName == entry.first) return true;
    return false;
}

bool CheckGDPRCountry::CheckCountryForGDPR() {
    const Country region = RegionIdentifier::region.Empty() ? CountryNames::Named("US") : RegionIdentifier::region;
    return NeedsConsent(region.englishName);
}

}  // namespace publisher
