// PlaytimeCalculator: the launch count (a float in the store holding a whole number) and the
// play-time counter of the façade.
#include "publisher/config/PlaytimeCalculator.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Numbers.h"
#include "publisher/PublisherKeys.h"
#include "publisher/config/PeloraSDK.h"

namespace publisher {

void PlaytimeCalculator::Start() {
    const engine::StoreKey<float>& key = PublisherKeys::Current().sessionNumber;
    sessionNumber = engine::TruncToInt(key.Read());
    settings = PeloraSDKSettings::LoadOrOff();
    if (!settings->AttributionBasic) {
        isCalculatingTimer = false;  // the component goes at the end of the frame; its Update still comes
        engine::Destroy(this);
        return;
    }
    if (key.name.empty()) {
        engine::Log::Error("PlaytimeCalculator: no store key for the session number was given, launches are not counted");
        return;
    }
    sessionNumber = engine::SaturatingAdd(sessionNumber, 1);
    key.Write(static_cast<float>(sessionNumber));
    engine::Log::Info("sessionNumber " + engine::FormatInt(sessionNumber));
}

void PlaytimeCalculator::Update() {
    if (isCalculatingTimer) PeloraSDK::currentPlayTime += engine::Time::deltaTime;
}

}  // namespace publisher
