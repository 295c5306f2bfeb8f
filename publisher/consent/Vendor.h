// Vendor: the record's consents per partner vendor, made with every partner refused.
#pragma once

#include <nlohmann/json.hpp>

#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/ConsentMap.h"
#include "publisher/consent/RecordJson.h"

namespace Pelora::CMP {

struct Vendor {
    ConsentMap consents = ConsentMap::AllRefused(ConsentIDs::PartnerVendors);

    bool operator==(const Vendor&) const = default;
};

inline void to_json(nlohmann::ordered_json& json, const Vendor& vendor) { json = {{"consents", vendor.consents}}; }
inline void from_json(const nlohmann::ordered_json& json, Vendor& vendor) {
    RequireObject(json, "vendors");
    ReadMember(json, "consents", vendor.consents);
}

}  // namespace Pelora::CMP
