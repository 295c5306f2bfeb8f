// ProgressionAnalyticsObject: session hand-over to the service.
#include "publisher/services/ProgressionAnalyticsObject.h"

#include "engine/core/Application.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

// Passes the engine's pause and quit callbacks on to the progression analytics service, which it
// looks up at each call, and keeps its node alive across scene loads so the reports go on.
void ProgressionAnalyticsObject::Awake() { engine::KeepAcrossLoads(GetNode()); }

void ProgressionAnalyticsObject::OnApplicationPause(bool paused) {
    PublisherServices::Current().ProgressionAnalytics().OnSessionPaused(paused);
}

void ProgressionAnalyticsObject::OnApplicationQuit() { PublisherServices::Current().ProgressionAnalytics().OnSessionQuit(); }

}  // namespace publisher
