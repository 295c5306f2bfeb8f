// Purpose: the record's consents per purpose, made with purposes 2 to 10 all refused.
#pragma once

#include <nlohmann/json.hpp>

#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/ConsentMap.h"
#include "publisher/consent/RecordJson.h"

namespace Pelora::CMP {

struct Purpose {
    ConsentMap consents = ConsentMap::AllRefused(ConsentIDs::RecordedPurposes);

    bool operator==(const Purpose&) const = default;
};

inline void to_json(nlohmann::ordered_json& json, const Purpose& purpose) { json = {{"consents", purpose.consents}}; }
inline void from_json(const nlohmann::ordered_json& json, Purpose& purpose) {
    RequireObject(json, "purposes");
    ReadMember(json, "consents", purpose.consents);
}

}  // namespace Pelora::CMP
