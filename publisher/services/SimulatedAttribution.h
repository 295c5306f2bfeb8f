// SimulatedAttribution: the in-process attribution service. Like the real kind it drops events
// that come before it started or carry no token, and knows the install's attribution (organic
// unless a test says otherwise) only once started.
#pragma once

#include "publisher/services/AttributionService.h"

namespace publisher {

class SimulatedAttribution : public AttributionService {
public:
    void Start(const AttributionConfig& config) override;
    void AppWillOpenUrl(const std::string& url) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    std::optional<Attribution> GetAttribution() const override;

    bool IsStarted() const override { return started; }
    void SetAttribution(Attribution value) { attribution = std::move(value); }

private:
    bool started = false;
    Attribution attribution{"Organic", "", "", ""};
};

}  // namespace publisher
