// HintPulse: keeps a tutorial hint moving while it is shown: it bobs `bob` canvas units toward what
// it points at and back, so the eye finds it, and rests at its place when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace skyroutes {

class HintPulse : public engine::Component {
public:
    engine::Vec2 bob{0.0f, 0.0f};
    float seconds = 0.45f;  // one way

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec2 home{0.0f, 0.0f};
    bool homeKnown = false;
};

}  // namespace skyroutes
