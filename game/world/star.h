// star: spins its object about its own y axis, one way or the other by `side`.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class star : public engine::Component {
public:
    static constexpr float kSideDegreesPerSecond = -25.0f * 22.0f;
    static constexpr float kOtherDegreesPerSecond = 25.0f * 20.0f;

    bool side = false;

    void Update() override;
};

}  // namespace skyroutes
