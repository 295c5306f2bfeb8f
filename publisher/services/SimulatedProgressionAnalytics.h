// SimulatedProgressionAnalytics: the in-process second analytics service. Events sent before it
// is initialised are dropped, as the real kind drops them.
#pragma once

#include <nlohmann/json.hpp>

#include "publisher/services/ProgressionAnalyticsService.h"

namespace publisher {

class SimulatedProgressionAnalytics : public ProgressionAnalyticsService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return initialized; }
    void NewDesignEvent(const std::string& eventName) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void OnSessionPaused(bool paused) override;
    void OnSessionQuit() override;

private:
    // Records the call, marked dropped (with a warning) when it comes before initialisation.
    void Accept(const char* call, nlohmann::json arguments) const;

    bool initialized = false;
};

}  // namespace publisher
