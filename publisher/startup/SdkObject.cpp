// SdkObject: wiring only.
#include "publisher/startup/SdkObject.h"

#include "engine/core/Application.h"
#include "publisher/ads/AdDeveloperMenuBuilder.h"
#include "publisher/ads/AdMediationManager.h"
#include "publisher/ads/LoadingView.h"
#include "publisher/config/AttributionComponent.h"
#include "publisher/config/PlaytimeCalculator.h"
#include "publisher/config/ProgressionAnalyticsManager.h"
#include "publisher/config/RemoteConfigManager.h"
#include "publisher/config/SocialManager.h"

namespace publisher {

// Gathers the components and the ad developer menu on one node and returns it still inactive;
// activating it is left to the start-up.
engine::Node& BuildSdkObject(engine::Scene& scene) {
    LoadingView::Register();
    // Lives until the function returns, so it also spans the moment between the node's creation
    // and its switch to inactive.
    engine::ActivationBatch batch;
    engine::Node& sdk = scene.CreateNode(kSdkObjectName);
    // Comes before the first AddComponent, so no component joins an active node and starts too
    // early.
    sdk.SetActive(false);
    sdk.AddComponent<AttributionComponent>();
    sdk.AddComponent<RemoteConfigManager>();
    sdk.AddComponent<PlaytimeCalculator>();
    sdk.AddComponent<ProgressionAnalyticsManager>();
    sdk.AddComponent<SocialManager>();
    sdk.AddComponent<AdMediationManager>();
    BuildAdDeveloperMenu(sdk);
    return sdk;
}

}  // namespace publisher
