// PlaytimeCalculator: counts the app's launches in the store and adds up the play time, while the
// attribution service is switched on. The play time stops while the app has no focus or is paused.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

class PlaytimeCalculator : public engine::Component {
public:
    std::shared_ptr<const PeloraSDKSettings> settings;
    bool isCalculatingTimer = true;
    static inline std::int32_t sessionNumber = 0;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override { isCalculatingTimer = focused; }
    void OnApplicationPause(bool paused) override { isCalculatingTimer = !paused; }
};

}  // namespace publisher
