// SimulatedAnalytics: the in-process analytics SDK. It records every event and answers the
// dependency check with a status tests can choose.
#pragma once

#include <atomic>

#include "publisher/services/AnalyticsService.h"

namespace publisher {

class SimulatedAnalytics : public AnalyticsService {
public:
    DependencyStatus CheckAndFixDependencies() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    void SetDependencyStatus(DependencyStatus status) { dependencyStatus = status; }

private:
    std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::Available};
};

}  // namespace publisher
