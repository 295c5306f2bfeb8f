// SimulatedAttribution: starts, links, events and revenue as service-call records.
#include "publisher/services/SimulatedAttribution.h"

#include "engine/core/Log.h"
#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {
constexpr const char* kService = "attribution";

// Each pair becomes a two-element array, so {"a", "1"} gives ["a", "1"]. A list of pairs, unlike a
// JSON object, keeps the order in which the parameters come; no parameters give [].
nlohmann::json ParametersJson(const CallbackParameters& parameters) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [key, value] : parameters) out.push_back({key, value});
    return out;
}

const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}
}  // namespace

// The call is recorded before it is checked, so ignored and refused starts appear in the records
// too. An empty token leaves the service stopped, and a later Start with a token can still
// succeed.
void SimulatedAttribution::Start(const AttributionConfig& config) {
    RecordCall(kService, "Start",
               {{"appToken", config.appToken},
                {"environment", EnvironmentName(config.environment)},
                {"logLevel", static_cast<int>(config.logLevel)},
                {"sendInBackground", config.sendInBackground},
                {"launchDeferredDeeplink", config.launchDeferredDeeplink}});
    if (started) {
        engine::Log::Warning("Attribution: started twice, the second start is ignored");
        return;
    }
    if (config.appToken.empty()) {
        engine::Log::Error("Attribution: no app token, the service does not start");
        return;
    }
    started = true;
}

void SimulatedAttribution::AppWillOpenUrl(const std::string& url) { RecordCall(kService, "AppWillOpenUrl", {{"url", url}}); }

void SimulatedAttribution::TrackEvent(const AttributionEvent& event) {
    // Worked out before recording, so the record itself shows whether the event counted. An event
    // that is both too early and without a token gets one warning, the one about the start.
    const bool dropped = !started || event.eventToken.empty();
    RecordCall(kService, "TrackEvent",
               {{"eventToken", event.eventToken}, {"callbackParameters", ParametersJson(event.callbackParameters)}, {"dropped", dropped}});
    if (!started) engine::Log::Warning("Attribution: event [" + event.eventToken + "] before the service started, dropped");
    else if (event.eventToken.empty()) engine::Log::Warning("Attribution: event without a token, dropped");
}

// Only a missing start drops revenue; the fields are recorded as they come, without checks.
void SimulatedAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    RecordCall(kService, "TrackAdRevenue",
               {{"source", revenue.source},
                {"revenue", revenue.revenue},
                {"currency", revenue.currency},
                {"adRevenueNetwork", revenue.adRevenueNetwork},
                {"adRevenueUnit", revenue.adRevenueUnit},
                {"adRevenuePlacement", revenue.adRevenuePlacement},
                {"callbackParameters", ParametersJson(revenue.callbackParameters)},
                {"dropped", !started}});
    if (!started) engine::Log::Warning("Attribution: ad revenue before the service started, dropped");
}

// A value given through SetAttribution before the start stays hidden until Start succeeds.
std::optional<Attribution> SimulatedAttribution::GetAttribution() const {
    if (!started) return std::nullopt;
    return attribution;
}

}  // namespace publisher
