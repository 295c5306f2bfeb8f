// CMP: the record lives in memory as one shared object and is written to its file on every
// change; an unreadable file gives a fresh record, so the question is asked again.
#include "publisher/consent/CMP.h"

#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/SavingSystem.h"
#include "engine/store/StoreKey.h"
#include "publisher/PublisherKeys.h"
#include "publisher/WhileAlive.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/consent/CheckGDPRCountry.h"
#include "publisher/consent/GDPRView.h"

namespace publisher {

namespace {
using Pelora::CMP::TCData;
using RecordFile = engine::SavingSystem<TCData>;

void LogUnreadable(const std::exception& e) {
    engine::Log::Error("CMP: [" + RecordFile::fileName() + "] cannot be read, a fresh consent record is used: " + e.what());
}

// The stored record, or a fresh one. A damaged file is set aside: the fresh record is saved as soon
// as the user answers again and must not bury the old one.
TCData ReadRecord() {
    try {
        return RecordFile::LoadJsonData();
    } catch (const engine::SaveFileDamaged& e) {
        // This handler must stand before the general one, which would otherwise catch the damaged
        // file too and leave it in place to be overwritten. Other read errors are only logged, and
        // the file is not moved.
        LogUnreadable(e);
        RecordFile::SetAside("not a consent record");
    } catch (const std::exception& e) {
        LogUnreadable(e);
    }
    return TCData();
}

void WriteKey(const engine::StoreKey<std::string>& key, const std::string& value) {
    // A nameless key is skipped on its own; the caller goes on to write the others.
    if (key.name.empty()) {
        engine::Log::Error("CMP: a consent key has no name, its value is not published");
        return;
    }
    key.Write(value);
}
}  // namespace

// --- the component -------------------------------------------------------------------------------

void CMP::Awake() {
    const auto settings = PeloraSDKSettings::LoadOrOff();
    // An empty consent token means the start-up does not wait for consent: the starter is enabled
    // at once and the stored record is not read.
    if (settings->attributionConsentToken.empty()) {
        EnableSDKStarter();
        return;
    }
    engine::KeepAcrossLoads(GetNode());
    // Loaded here because Start decides by the record's IsAlreadyAsked.
    LoadTCData();
}

void CMP::Start() {
    privacySettingsView = engine::Resources::Load(kPrivacySettingsViewPath);
    GDPRView = engine::Resources::Load(kGDPRViewPath);
    // CMP_Completed is static and has no component at hand, so it reaches the starter through this
    // copy.
    staticSDKStarter = SDKStarter;
    if (TCData->IsAlreadyAsked) {
        EnableSDKStarter();
        return;
    }
    if (!regionIdentifier) {
        engine::Log::Error("CMP: no region identifier is set, the region is taken as unknown");
        OnRegionKnown();
        return;
    }
    // The answer may come later; the start-up stays disabled until OnRegionKnown decides.
    regionIdentifier->SetCurrentRegion(WhileAlive(this, &CMP::OnRegionKnown));
}

void CMP::OnRegionKnown() {
    // Outside the GDPR countries the game starts straight away. Otherwise the screen is created
    // and the starter stays disabled until CMP_Completed.
    if (!CheckGDPRCountry::CheckCountryForGDPR()) {
        EnableSDKStarter();
        return;
    }
    // Without its screens the question cannot be asked; the game starts and it is asked next time.
    if (!CreateScreen(GDPRView, kGDPRViewPath)) EnableSDKStarter();
}

void CMP::EnableSDKStarter() {
    if (!SDKStarter) {
        engine::Log::Error("CMP: no SDKStarter is set, the start-up cannot begin");
        return;
    }
    SDKStarter->SetEnabled(true);
}

// --- the record ----------------------------------------------------------------------------------

void CMP::LoadTCData() {
    // The pointer is replaced, not the contents: a reference to a consent map taken earlier
    // belongs to the former record. The type is written in full because TCData names the static
    // member inside this class.
    TCData = std::make_shared<Pelora::CMP::TCData>(ReadRecord());
    Notify(Pelora::CMP::EventStatus::tcloaded);
}

void CMP::SaveTCData() { RecordFile::SaveJsonData(*TCData); }

engine::ListenerId CMP::AddEventListener(Listeners::Handler listener) { return eventHandler.Add(std::move(listener)); }

void CMP::RemoveEventListener(engine::ListenerId listener) { eventHandler.Remove(listener); }

void CMP::Notify(Pelora::CMP::EventStatus status) {
    // A listener may replace the record; the one it was told about stays alive until all have heard.
    const std::shared_ptr<Pelora::CMP::TCData> record = TCData;
    // The status is stored in the record before the call, so listeners can read it there.
    record->eventStatus = Pelora::CMP::EventStatusName(status);
    eventHandler.Invoke(kEventVersion, *record, true);
}

// The map must be part of the current record: SaveTCData writes TCData, so a change to a map from
// elsewhere would not reach the file.
void CMP::ChangeConsentStatus(Pelora::CMP::ConsentMap& dictionary, std::int32_t key, bool isConsented) {
    dictionary.Set(key, isConsented);
    SaveTCData();
}

bool CMP::GetConsentStatus(const Pelora::CMP::ConsentMap& dictionary, std::int32_t key) {
    // An id without an entry counts as refused.
    return dictionary.Find(key).value_or(false);
}

void CMP::ChangeLegitimateInterestStatus(ToogleType toogleType, const std::string& vendorName, bool isConsented) {
    const std::string interest = ToogleTypeName(toogleType);
    for (auto& vendor : TCData->legitimateInterests.consents) {
        if (vendor.vendorName != vendorName) continue;
        for (auto& entry : vendor.legitimateInterests) {
            if (entry.legitimateInterestName != interest) continue;
            entry.isConsented = isConsented;
            // Leaves only the inner loop: the first matching interest of this vendor is set, then
            // later vendors with the same name are handled too. An unknown vendor or interest adds
            // nothing, but the record is still saved.
            break;
        }
    }
    SaveTCData();
}

bool CMP::GetLegitimateInterestStatus(ToogleType toogleType, const std::string& vendorName) {
    const std::string interest = ToogleTypeName(toogleType);
    for (const auto& vendor : TCData->legitimateInterests.consents) {
        if (vendor.vendorName != vendorName) continue;
        for (const auto& entry : vendor.legitimateInterests)
            if (entry.legitimateInterestName == interest && entry.isConsented) return true;
    }
    // Reached when no matching entry is consented, which includes an unknown vendor or interest.
    return false;
}

std::string CMP::ConsentText(const Pelora::CMP::ConsentMap& consents) {
    std::string text;
    // Each entry ends with a comma, the last one too: id 5 consented alone gives "5 1,". An empty
    // map gives an empty text.
    for (const auto& [id, consented] : consents.Entries()) text += std::to_string(id) + (consented ? " 1," : " 0,");
    return text;
}

void CMP::UpdateConsents() {
    const PublisherKeys& keys = PublisherKeys::Current();
    WriteKey(keys.iabCmpPresent, "true");
    // This text and the two consent lists come from the current record; the other keys get fixed
    // values whatever the user chose.
    WriteKey(keys.iabConsentString, TCData->tcString);
    WriteKey(keys.iabParsedPurposeConsents, ConsentText(TCData->purposes.consents));
    WriteKey(keys.iabParsedVendorConsents, ConsentText(TCData->vendors.consents));
    WriteKey(keys.iabSubjectToGdpr, "1");
    WriteKey(keys.useNonStandardStacks, "1");
}

void CMP::ClearConsents() {
    // The fresh record must be both saved and published, or the file and the other SDKs would keep
    // the former choices. Listeners are not notified.
    TCData = std::make_shared<Pelora::CMP::TCData>();
    SaveTCData();
    UpdateConsents();
}

void CMP::CMP_Completed() {
    // Listeners hear first, so changes they make to the record are part of the save below. TCData
    // is read again afterwards, in case one of them replaced it.
    Notify(Pelora::CMP::EventStatus::useractioncomplete);
    // Must be set before the save; otherwise the next launch would ask again.
    TCData->IsAlreadyAsked = true;
    if (staticSDKStarter) staticSDKStarter->SetEnabled(true);
    SaveTCData();
    // Other SDKs read the consent keys: they get the choices the user has just made.
    UpdateConsents();
}

// --- screens -------------------------------------------------------------------------------------

engine::Node* CMP::CreateScreen(engine::Template& cached, const char* path) {
    // The template is kept in the caller's static, so later screens reuse it. A failed load leaves
    // it empty and is tried again next time.
    if (!cached) cached = engine::Resources::Load(path);
    if (!cached) return nullptr;
    return engine::Instantiate(cached);
}

engine::Node* CMP::OpenSettingsScreen() {
    engine::Node* screen = CreateScreen(privacySettingsView, kPrivacySettingsViewPath);
    // Announced only when a screen was really made.
    if (screen) Notify(Pelora::CMP::EventStatus::cmpuishown);
    return screen;
}

// The qualified name is needed: inside this class GDPRView means the static template. The result
// is also null when the created node has no such component, and then no start page is set.
publisher::GDPRView* CMP::OpenGDPRScreen(int index) {
    engine::Node* screen = CreateScreen(GDPRView, kGDPRViewPath);
    publisher::GDPRView* view = screen ? screen->GetComponent<publisher::GDPRView>() : nullptr;
    if (view) view->SetStartPage(index);
    return view;
}

}  // namespace publisher
