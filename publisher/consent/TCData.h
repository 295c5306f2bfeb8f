// TCData: the consent record, kept as the JSON file "Pelora.CMP.TCData" (the type's qualified
// name) and sent with the consent report. The const members are the publisher's fixed values:
// a file never changes them. The TC string is a valid framework string that records no consent
// (its core segment) and discloses the partner vendors (its second segment); nothing rewrites it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher/consent/LegitimateInterests.h"
#include "publisher/consent/Purpose.h"
#include "publisher/consent/Vendor.h"

namespace Pelora::CMP {

struct TCData {
    static constexpr const char* kDefaultTcString =
        "CP6ywkAP6ywkAGpABBENA0EgAAAAAAAAAATAAAAAAAAA."
        "II-AAAAAAAQAAAAAAAAIAAAAAAQAAAAAAAAAAAIAAAAAAAAAAQAAAAACAAAAAAAAAAgAAAAAAAAgAAAAAAAAAABAAAAAAAAAABAAAAAAAAAgAAAAAAAA"
        "AAQAAAAAAAAIAAAAAAAAAgAAAAAAAAAAAAEAAAAAAAAAACAAAAAAAAABAAAAAAAAAAAgAAAAAAAAAAE";
    static constexpr const char* kDefaultAcString = "1~89.2008.2072.2253";
    static constexpr std::int32_t kCmpId = 425;
    static constexpr const char* kPublisherCountry = "CY";

    const std::string tcString = kDefaultTcString;
    const std::string acString = kDefaultAcString;
    const std::int32_t tcfPolicyVersion = 4;
    const std::int32_t cmpId = kCmpId;
    const std::int32_t cmpVersion = 1;
    bool gdprApplies = false;
    std::optional<std::string> eventStatus;
    std::optional<std::string> cmpStatus;
    std::int32_t listenerId = 0;
    const bool isServiceSpecific = true;
    const bool useNonStandardTexts = false;
    const std::string publisherCC = kPublisherCountry;
    const bool purposeOneTreatment = false;
    Purpose purposes;
    Vendor vendors;
    LegitimateInterests legitimateInterests;
    bool IsAlreadyAsked = false;
};

// Every member, fixed ones too, in declared order.
void to_json(nlohmann::ordered_json& json, const TCData& data);
// Reads the members that can change; throws when one is of the wrong kind.
void from_json(const nlohmann::ordered_json& json, TCData& data);

}  // namespace Pelora::CMP
