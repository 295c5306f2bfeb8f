// SimulatedSocial: initialisation, activation and app events as service-call records.
#include "publisher/services/SimulatedSocial.h"

#include "engine/core/Log.h"
#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {
// Stands in for the social SDK by writing its calls to the service-call record under one service
// name. Init hands its completion to the scheduler, and `initialized` changes only when that task
// runs; until then Accept marks app calls as dropped.
constexpr const char* kService = "social";
}

void SimulatedSocial::Init(OnInitComplete onInitComplete, OnHideUnity hide) {
    RecordCall(kService, "Init");
    onHideUnity = std::move(hide);
    scheduler.After(0, [this, done = std::move(onInitComplete)] {
        // initFails is read when the task runs, not when Init is called, so a change in between
        // still counts. The callback runs either way; its receiver has to ask IsInitialized for
        // the result.
        initialized = !initFails;
        if (done) done();
    });
}

void SimulatedSocial::Accept(const char* call, nlohmann::json arguments) const {
    arguments["dropped"] = !initialized;
    RecordCall(kService, call, std::move(arguments));
    if (!initialized) engine::Log::Warning(std::string("Social: ") + call + " before initialisation, dropped");
}

void SimulatedSocial::ActivateApp() { Accept("ActivateApp", nlohmann::json::object()); }

void SimulatedSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
    nlohmann::json arguments = {{"name", name}};
    if (valueToSum) arguments["valueToSum"] = *valueToSum;
    Accept("LogAppEvent", std::move(arguments));
}

void SimulatedSocial::SimulateGameShown(bool isGameShown) {
    RecordCall(kService, "GameShown", {{"isGameShown", isGameShown}});
    if (onHideUnity) onHideUnity(isGameShown);
}

}  // namespace publisher
