// SimulatedSocial: the in-process social SDK. Initialisation completes at the next tick (or
// fails, when a test says so); app calls before it are dropped as the real kind drops them.
#pragma once

#include <nlohmann/json.hpp>

#include "publisher/services/ServiceScheduler.h"
#include "publisher/services/SocialService.h"

namespace publisher {

class SimulatedSocial : public SocialService {
public:
    explicit SimulatedSocial(ServiceScheduler& scheduler) : scheduler(scheduler) {}

    bool IsInitialized() const override { return initialized; }
    void Init(OnInitComplete onInitComplete, OnHideUnity onHideUnity) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override;

    void SetInitFails(bool fails) { initFails = fails; }
    // The SDK covering the game with its own screen (false) and giving it back (true).
    void SimulateGameShown(bool isGameShown);

private:
    // Records the call, marked dropped (with a warning) when it comes before initialisation.
    void Accept(const char* call, nlohmann::json arguments) const;

    ServiceScheduler& scheduler;
    bool initialized = false;
    bool initFails = false;
    OnHideUnity onHideUnity;
};

}  // namespace publisher
