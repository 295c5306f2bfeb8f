// ProgressionAnalyticsObject: the second analytics SDK's own component. It keeps its object
// across scene loads and tells the SDK when the session pauses, resumes and ends.
#pragma once

#include "engine/core/Component.h"

namespace publisher {

class ProgressionAnalyticsObject : public engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace publisher
