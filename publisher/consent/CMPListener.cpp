// CMPListener: only the completion is reported; loading and showing the screens are not.
#include "publisher/consent/CMPListener.h"

#include "engine/core/Application.h"
#include "publisher/WhileAlive.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/consent/CMP.h"

namespace publisher {

void CMPListener::Start() {
    engine::KeepAcrossLoads(GetNode());
    listener = CMP::AddEventListener(WhileAlive(this, &CMPListener::SendConsentEventToAttribution));
}

void CMPListener::OnDestroy() {
    if (listener) CMP::RemoveEventListener(listener);
}

void CMPListener::SendConsentEventToAttribution(std::int32_t /*version*/, const Pelora::CMP::TCData& data, bool /*isSuccess*/) {
    if (data.eventStatus != Pelora::CMP::EventStatusName(Pelora::CMP::EventStatus::useractioncomplete)) return;
    const nlohmann::ordered_json json = data;
    PeloraSDK::SendConsentEventToAttribution(json.dump());
}

}  // namespace publisher
