// LegitimateInterests: the record's legitimate interests per vendor: the publisher first, then
// the partners, each with the same eleven interests, all refused.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "publisher/consent/RecordJson.h"
#include "publisher/consent/VendorLegitimateInterests.h"

namespace Pelora::CMP {

struct LegitimateInterests {
    // The vendor names, publisher first; the consent switches name their vendor the same way.
    static const std::vector<const char*>& VendorNames();

    std::vector<VendorLegitimateInterests> consents = AllRefused();

    bool operator==(const LegitimateInterests&) const = default;

private:
    static std::vector<VendorLegitimateInterests> AllRefused();
};

inline void to_json(nlohmann::ordered_json& json, const LegitimateInterests& interests) { json = {{"consents", interests.consents}}; }
inline void from_json(const nlohmann::ordered_json& json, LegitimateInterests& interests) {
    RequireObject(json, "legitimateInterests");
    ReadMember(json, "consents", interests.consents);
}

}  // namespace Pelora::CMP
