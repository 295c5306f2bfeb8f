// LegitimateInterests: the twenty vendors of the record, publisher first, then the partner
// companies in their fixed order.
#include "publisher/consent/LegitimateInterests.h"

#include "publisher/consent/ConsentPartners.h"

namespace Pelora::CMP {

const std::vector<const char*>& LegitimateInterests::VendorNames() {
    static const std::vector<const char*> kNames = [] {
        std::vector<const char*> names{ConsentPartners::kPublisherName};
        for (const ConsentPartner& partner : ConsentPartners::kAll) names.push_back(partner.name);
        return names;
    }();
    return kNames;
}

std::vector<VendorLegitimateInterests> LegitimateInterests::AllRefused() {
    std::vector<VendorLegitimateInterests> vendors;
    for (const char* name : VendorNames()) vendors.push_back(VendorLegitimateInterests::AllRefused(name));
    return vendors;
}

}  // namespace Pelora::CMP
