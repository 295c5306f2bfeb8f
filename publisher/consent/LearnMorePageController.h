// LearnMorePageController: the learn-more page of the consent screens. It shows the description
// of one purpose or feature, with the publisher's legitimate-interest switch for it where there is
// one, and goes back to the page it was opened from.
// Spelt so on purpose (bindings, records and scripts use them): `toogleController`.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/consent/ToogleController.h"
#include "publisher/consent/ToogleType.h"

namespace publisher {

class GDPRView;

class LearnMorePageController : public engine::Component {
public:
    std::string storeAccessInformationOnADeviceText;
    std::string useLimitedDataToSelectAdvertisingText;
    std::string createProfilesForPersonalizedAdvertisingText;
    std::string useProfilesToSelectPersonalizedAdvertisingText;
    std::string createProfilesToPersonalizeContent;
    std::string useProfilesToSelectPersonalizedContentText;
    std::string measureAdvertisingPerformanceText;
    std::string measureContentPerformanceText;
    std::string understandAudiencesThroughStatisticsText;
    std::string DevelopAndImproveServicesText;
    std::string useLimitedDataToSelectContent;
    std::string ensureSecurityText;
    std::string deliverAndPresentAdvertising;
    std::string matchAndCombineOfflineDataSources;
    std::string linkDifferentDevices;
    std::string identifyDevicesBasedOnInformationTransmittedAutomatically;
    std::string usePreciseGeolocationData;
    std::string activelyScanDeviceCharacteristicsForIdentification;

    engine::Ref<ToogleController> toogleController;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> backButton;
    engine::Ref<publisher::GDPRView> GDPRView;

    void Awake() override;
    void SetView(const std::string& text, ToogleType toogleType, const std::string& vendorName, bool isLegitimateInterest);
    void BackButton();
};

}  // namespace publisher
