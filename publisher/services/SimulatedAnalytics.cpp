// SimulatedAnalytics: events become service-call records.
#include "publisher/services/SimulatedAnalytics.h"

#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {
constexpr const char* kService = "analytics";
}

DependencyStatus SimulatedAnalytics::CheckAndFixDependencies() {
    // Read once, because the status is atomic and may be set from elsewhere: the record and the
    // returned value then agree.
    const DependencyStatus status = dependencyStatus;
    RecordCall(kService, "CheckAndFixDependencies", {{"status", DependencyStatusName(status)}});
    return status;
}

void SimulatedAnalytics::LogEvent(const std::string& name) { RecordCall(kService, "LogEvent", {{"name", name}}); }

void SimulatedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an empty list is recorded as {} and not null. Each value keeps
    // its own JSON type, and a repeated parameter name keeps the last value.
    nlohmann::json values = nlohmann::json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& value) { values[p.name] = value; }, p.value);
    RecordCall(kService, "LogEvent", {{"name", name}, {"parameters", values}});
}

}  // namespace publisher
