// CoinPanelObserver: makes the money panel pulse once when it starts.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class CoinPanelObserver : public engine::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.05f;

    void Start() override { Scale(); }
    void Scale();
};

}  // namespace skyroutes
