// ProgressionAnalyticsManager: starts the second analytics service: makes sure its own object is
// in the scene, then initialises it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

class ProgressionAnalyticsManager : public engine::Component {
public:
    std::shared_ptr<const PeloraSDKSettings> settings;

    void Start() override;

private:
    static void EnsureServiceObject();
};

}  // namespace publisher
