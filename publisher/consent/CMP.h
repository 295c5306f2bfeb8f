// CMP: the consent manager. As a component on the start scene it loads the consent record, asks
// the region check at the first launch and opens the consent screens where the country needs
// them, and enables the start-up once the question is settled. Its static side is the API the
// screens use: the current record, its consents and legitimate interests, the consent keys other
// SDKs read, and the status notifications to the listeners.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "publisher/consent/ConsentMap.h"
#include "publisher/consent/EventStatus.h"
#include "publisher/consent/RegionIdentifier.h"
#include "publisher/consent/TCData.h"
#include "publisher/consent/ToogleType.h"
#include "publisher/startup/SDKStarter.h"

namespace publisher {

class GDPRView;

class CMP : public engine::Component {
public:
    static constexpr std::int32_t kEventVersion = 2;
    static constexpr const char* kPrivacySettingsViewPath = "PrivacySettingsView";
    static constexpr const char* kGDPRViewPath = "GDPRView";

    // (version, record, success) at each status change.
    using Listeners = engine::Event<std::int32_t, const Pelora::CMP::TCData&, bool>;
    static inline Listeners eventHandler;
    static inline engine::Event<const std::string&> OnUserEmailReceivedEventHandler;
    static inline engine::Event<> acceptAllEventHandler;
    static inline engine::Template privacySettingsView;
    static inline engine::Template GDPRView;
    // The current record: one shared instance for the whole run, saved on every change.
    static inline std::shared_ptr<Pelora::CMP::TCData> TCData = std::make_shared<Pelora::CMP::TCData>();
    static inline engine::Ref<publisher::SDKStarter> staticSDKStarter;

    engine::Ref<publisher::SDKStarter> SDKStarter;  // disabled in the scene
    engine::Ref<RegionIdentifier> regionIdentifier;

    void Awake() override;
    void Start() override;

    static void LoadTCData();
    static void SaveTCData();
    static engine::ListenerId AddEventListener(Listeners::Handler listener);
    static void RemoveEventListener(engine::ListenerId listener);
    // The privacy-settings screen, or null when its template is missing.
    static engine::Node* OpenSettingsScreen();
    // The consent screens opened at a page, or null when their template is missing.
    static publisher::GDPRView* OpenGDPRScreen(int index);
    static void ChangeConsentStatus(Pelora::CMP::ConsentMap& dictionary, std::int32_t key, bool isConsented);
    static bool GetConsentStatus(const Pelora::CMP::ConsentMap& dictionary, std::int32_t key);
    static void ChangeLegitimateInterestStatus(ToogleType toogleType, const std::string& vendorName, bool isConsented);
    static bool GetLegitimateInterestStatus(ToogleType toogleType, const std::string& vendorName);
    static void UpdateConsents();
    static void ClearConsents();
    static void CMP_Completed();

    // "2 1,3 0," for the entries of a consent map, in its order.
    static std::string ConsentText(const Pelora::CMP::ConsentMap& consents);

private:
    void OnRegionKnown();
    void EnableSDKStarter();
    static engine::Node* CreateScreen(engine::Template& cached, const char* path);
    static void Notify(Pelora::CMP::EventStatus status);
};

}  // namespace publisher
