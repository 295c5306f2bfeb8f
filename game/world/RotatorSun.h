// RotatorSun: spins its object about its own z axis at a steady rate.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class RotatorSun : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = -15.0f * 5.0f;

    void Update() override;
};

}  // namespace skyroutes
