// SimulatedProgressionAnalytics: initialisation, events and sessions as service-call records.
#include "publisher/services/SimulatedProgressionAnalytics.h"

#include "engine/core/Log.h"
#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {
constexpr const char* kService = "progressionAnalytics";

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enum, since each listed status returns from the switch.
    return "start";
}
}  // namespace

void SimulatedProgressionAnalytics::Initialize() {
    RecordCall(kService, "Initialize");
    // A repeated call is still recorded and warned about, but changes nothing, because the flag is
    // already set.
    if (initialized) engine::Log::Warning("ProgressionAnalytics: initialised twice, the second call is ignored");
    initialized = true;
}

// The shared path of events and session calls. The arguments must be a JSON object, because the
// "dropped" mark is added to them by key. The record is written even for a dropped call, so a
// reader of the records must look at that mark.
void SimulatedProgressionAnalytics::Accept(const char* call, nlohmann::json arguments) const {
    arguments["dropped"] = !initialized;
    RecordCall(kService, call, std::move(arguments));
    if (!initialized) engine::Log::Warning(std::string("ProgressionAnalytics: ") + call + " before initialisation, dropped");
}

void SimulatedProgressionAnalytics::NewDesignEvent(const std::string& eventName) {
    Accept("NewDesignEvent", {{"eventName", eventName}});
}

void SimulatedProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Accept("NewProgressionEvent", {{"status", StatusName(status)}, {"progression", progression}});
}

void SimulatedProgressionAnalytics::OnSessionPaused(bool paused) { Accept("OnSessionPaused", {{"paused", paused}}); }

// There is nothing to report, so an empty object is passed for Accept to add its mark to.
void SimulatedProgressionAnalytics::OnSessionQuit() { Accept("OnSessionQuit", nlohmann::json::object()); }

}  // namespace publisher
