// VendorLegitimateInterests: the interest names are the consent switches' type names, spelt as
// they are there.
#include "publisher/consent/VendorLegitimateInterests.h"

#include <utility>

namespace Pelora::CMP {

// Builds a vendor's starting set of refused interests by pairing the given name with a fixed list.
// The names must equal what ToogleTypeName returns for members 25 to 35, or a switch would not
// find its interest.
VendorLegitimateInterests VendorLegitimateInterests::AllRefused(std::string vendorName) {
    static const std::vector<LegitimateInterestModel> kInterests = {
        {"UseLimitedDataToSelectAds", 2, false},
        {"CreateProfilesForPersonalizedAds", 3, false},
        {"UseProfilesToSelectPersonalizedAds", 4, false},
        {"CreateProfilesToPersonalizeContent", 5, false},
        {"UseProfilesToSelectPersonalizedContent", 6, false},
        {"MeasureAdvertisingPerfomance", 7, false},
        {"MeasureContentPerfomance", 8, false},
        {"UnderstandAudiencesThroughStatistics", 9, false},
        {"DevelopAndImproveServices", 10, false},
        {"UseLimitedDataToSelectContent", 11, false},
        {"VendorLegitimateInterest", -1, false},
    };
    // The shared list is copied, so changing one vendor's interests leaves the others untouched.
    return {std::move(vendorName), kInterests};
}

}  // namespace Pelora::CMP
