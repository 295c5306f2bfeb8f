// LegitimateInterestModel: one legitimate interest of one vendor, by the name the consent switches
// use for it, with its purpose id (-1 for the vendor's own interest).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher/consent/RecordJson.h"

namespace Pelora::CMP {

struct LegitimateInterestModel {
    std::string legitimateInterestName;
    std::int32_t purposeID = 0;
    bool isConsented = false;

    bool operator==(const LegitimateInterestModel&) const = default;
};

inline void to_json(nlohmann::ordered_json& json, const LegitimateInterestModel& model) {
    json = {{"legitimateInterestName", model.legitimateInterestName}, {"purposeID", model.purposeID}, {"isConsented", model.isConsented}};
}
inline void from_json(const nlohmann::ordered_json& json, LegitimateInterestModel& model) {
    RequireObject(json, "a legitimate interest");
    ReadMember(json, "legitimateInterestName", model.legitimateInterestName);
    ReadMember(json, "purposeID", model.purposeID);
    ReadMember(json, "isConsented", model.isConsented);
}

}  // namespace Pelora::CMP
