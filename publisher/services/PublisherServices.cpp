// PublisherServices: the stand-ins, made from the settings record and a test run's configuration, and the frame hook of the
// scheduler that moves them.
#include "publisher/services/PublisherServices.h"

#include "engine/core/Time.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/services/SimulatedAdBidding.h"
#include "publisher/services/SimulatedAdMediation.h"
#include "publisher/services/SimulatedAnalytics.h"
#include "publisher/services/SimulatedAttribution.h"
#include "publisher/services/SimulatedMessaging.h"
#include "publisher/services/SimulatedProgressionAnalytics.h"
#include "publisher/services/SimulatedRemoteConfig.h"
#include "publisher/services/SimulatedSocial.h"

namespace publisher {

// Builds one simulated service of each kind and starts the clock that drives them. The settings
// and the test configuration are read once, here, and go to ad mediation and remote configuration.
// Services that answer later get the shared scheduler by reference, so their callbacks run inside
// its Tick.
PublisherServices::PublisherServices() {
    const auto settings = PeloraSDKSettings::LoadOrOff();
    const SimulatedServicesConfig& test = SimulatedServicesConfig::Current();
    mediation = std::make_unique<SimulatedAdMediation>(scheduler, *settings, test);
    bidding = std::make_unique<SimulatedAdBidding>(scheduler);
    analytics = std::make_unique<SimulatedAnalytics>();
    remoteConfig = std::make_unique<SimulatedRemoteConfig>(scheduler, settings, test);
    messaging = std::make_unique<SimulatedMessaging>(scheduler);
    attribution = std::make_unique<SimulatedAttribution>();
    progressionAnalytics = std::make_unique<SimulatedProgressionAnalytics>();
    social = std::make_unique<SimulatedSocial>(scheduler);
    // Hooked up last, so every service exists before the first tick. Without this hook the clock
    // would stand still and no delayed answer would ever arrive.
    tickHook = engine::FrameHook(engine::FramePhase::Input, [this] { scheduler.Tick(engine::Time::unscaledDeltaTime); });
}

}  // namespace publisher
