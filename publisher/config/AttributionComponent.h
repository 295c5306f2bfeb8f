// AttributionComponent: the attribution service's own component on the SDK object. It survives
// scene changes, hands deep links to the service and starts it with the options set in the
// scene, taking the app token from the settings, unless it is set to start by hand.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/services/AttributionService.h"

namespace publisher {

class AttributionComponent : public engine::Component {
public:
    // Scene-set options.
    bool startManually = false;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Warn;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    // The link the app was opened with, if any (the platform sets it before the SDK object starts).
    static inline std::string launchUrl;

    std::shared_ptr<const PeloraSDKSettings> settings;

    void Awake() override;
    // A link that opens the running app.
    void OnDeepLinkActivated(const std::string& url);

private:
    AttributionConfig Config() const;
};

}  // namespace publisher
