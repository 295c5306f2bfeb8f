// AttributionComponent: start-up and deep-link hand-over.
#include "publisher/config/AttributionComponent.h"

#include "engine/core/Application.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

// Awake removes the component when AttributionBasic is off; otherwise it starts the attribution
// service with what Config gathers, and OnDeepLinkActivated passes later links straight on. The
// settings are loaded first because Config reads the app token from them.
void AttributionComponent::Awake() {
    settings = PeloraSDKSettings::LoadOrOff();
    if (!settings->AttributionBasic) {
        engine::Destroy(this);
        return;
    }
    engine::KeepAcrossLoads(GetNode());
    AttributionService& attribution = PublisherServices::Current().Attribution();
    if (!startManually) attribution.Start(Config());
    // The launch link goes out after the start, and also when startManually has held the start
    // back.
    if (!launchUrl.empty()) attribution.AppWillOpenUrl(launchUrl);
}

void AttributionComponent::OnDeepLinkActivated(const std::string& url) {
    if (url.empty()) return;
    PublisherServices::Current().Attribution().AppWillOpenUrl(url);
}

AttributionConfig AttributionComponent::Config() const {
    AttributionConfig config;
    config.appToken = settings->attributionAppToken;
    config.environment = environment;
    config.logLevel = logLevel;
    config.sendInBackground = sendInBackground;
    config.launchDeferredDeeplink = launchDeferredDeeplink;
    return config;
}

}  // namespace publisher
