// VendorLegitimateInterests: the legitimate interests of one vendor, by its name.
// Spelt so on purpose (bindings, records and scripts use them): the interest names' "Perfomance".
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "publisher/consent/LegitimateInterestModel.h"
#include "publisher/consent/RecordJson.h"

namespace Pelora::CMP {

struct VendorLegitimateInterests {
    std::string vendorName;
    std::vector<LegitimateInterestModel> legitimateInterests;

    // The eleven interests every vendor starts with, all refused.
    static VendorLegitimateInterests AllRefused(std::string vendorName);
    bool operator==(const VendorLegitimateInterests&) const = default;
};

inline void to_json(nlohmann::ordered_json& json, const VendorLegitimateInterests& vendor) {
    json = {{"vendorName", vendor.vendorName}, {"legitimateInterests", vendor.legitimateInterests}};
}
inline void from_json(const nlohmann::ordered_json& json, VendorLegitimateInterests& vendor) {
    RequireObject(json, "a vendor's legitimate interests");
    ReadMember(json, "vendorName", vendor.vendorName);
    ReadMember(json, "legitimateInterests", vendor.legitimateInterests);
}

}  // namespace Pelora::CMP
