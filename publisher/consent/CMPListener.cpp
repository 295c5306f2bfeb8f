// CMPListener: only the completion is reported; loading and showing the screens are not.
#include "publisher/consent/CMPListener.h"

#include "engine/core/Application.h"
#include "publisher/WhileAlive.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/consent/CMP.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

// Each consent event passes one filter: only the status named useractioncomplete is serialised and
// queued. The queue is flushed at once, and Update tries again for as long as it holds anything.
// The listener id taken in Start is handed back in OnDestroy.
void CMPListener::Start() {
    engine::KeepAcrossLoads(GetNode());
    listener = CMP::AddEventListener(WhileAlive(this, &CMPListener::SendConsentEventToAttribution));
}

void CMPListener::Update() {
    if (!pendingReports.empty()) SendPendingReports();
}

void CMPListener::OnDestroy() {
    // Zero means Start never registered a listener, so there is nothing to remove.
    if (listener) CMP::RemoveEventListener(listener);
}

void CMPListener::SendConsentEventToAttribution(std::int32_t /*version*/, const Pelora::CMP::TCData& data, bool /*isSuccess*/) {
    if (data.eventStatus != Pelora::CMP::EventStatusName(Pelora::CMP::EventStatus::useractioncomplete)) return;
    pendingReports.push_back(nlohmann::ordered_json(data).dump());
    SendPendingReports();
}

void CMPListener::SendPendingReports() {
    // Returning before the loop leaves the queue whole and in order for the next Update.
    if (!PublisherServices::Current().Attribution().IsStarted()) return;
    for (const std::string& report : pendingReports) PeloraSDK::SendConsentEventToAttribution(report);
    pendingReports.clear();
}

}  // namespace publisher
