// PublisherServices: the outside SDKs the publisher services talk to, one of each kind, owned by
// the application. Until real SDKs are plugged in, each is its in-process stand-in; they share
// one scheduler that the frame loop ticks.
#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"
#include "publisher/services/AdBiddingService.h"
#include "publisher/services/AdMediationService.h"
#include "publisher/services/AnalyticsService.h"
#include "publisher/services/AttributionService.h"
#include "publisher/services/MessagingService.h"
#include "publisher/services/ProgressionAnalyticsService.h"
#include "publisher/services/RemoteConfigService.h"
#include "publisher/services/ServiceScheduler.h"
#include "publisher/services/SocialService.h"

namespace publisher {

class PublisherServices : public engine::Service {
public:
    PublisherServices();

    static PublisherServices& Current() { return engine::Application::Current().GetService<PublisherServices>(); }

    ServiceScheduler& Scheduler() { return scheduler; }
    AdMediationService& Mediation() { return *mediation; }
    AdBiddingService& Bidding() { return *bidding; }
    AnalyticsService& Analytics() { return *analytics; }
    RemoteConfigService& RemoteConfig() { return *remoteConfig; }
    MessagingService& Messaging() { return *messaging; }
    AttributionService& Attribution() { return *attribution; }
    ProgressionAnalyticsService& ProgressionAnalytics() { return *progressionAnalytics; }
    SocialService& Social() { return *social; }

private:
    ServiceScheduler scheduler;  // first in, last out: the services' pending work points at them
    std::unique_ptr<AdMediationService> mediation;
    std::unique_ptr<AdBiddingService> bidding;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<MessagingService> messaging;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<ProgressionAnalyticsService> progressionAnalytics;
    std::unique_ptr<SocialService> social;
    engine::FrameHook tickHook;  // last in, first out: no tick reaches a service on its way out
};

}  // namespace publisher
