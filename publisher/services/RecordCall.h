// RecordCall: how every stand-in service writes down a call it received, as one JSON object
// {"service": ..., "call": ..., arguments...} in the engine's service-call record.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/ServiceCalls.h"

namespace publisher {

inline void RecordCall(std::string_view service, std::string_view call, nlohmann::json arguments = nlohmann::json::object()) {
    nlohmann::json record = {{"service", service}, {"call", call}};
    if (arguments.is_object()) record.update(arguments);
    engine::ServiceCalls::Record(std::move(record));
}

}  // namespace publisher
