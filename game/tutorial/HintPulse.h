// HintPulse: keeps a tutorial hint moving while it is shown: it bobs `bob` canvas units toward what
// it points at and back, so the eye finds it, and rests at its place when hidden. A placement that
// follows a control moves that place with SetHome; the bob goes on around it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace skyroutes {

class HintPulse : public engine::Component {
public:
    engine::Vec2 bob{0.0f, 0.0f};
    float seconds = 0.45f;  // one way

    // The anchored position the hint rests at; until set, where the hint was laid out.
    void SetHome(engine::Vec2 home);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    engine::Vec2 home{0.0f, 0.0f};
    bool homeKnown = false;
    float phase = 0.0f;  // 0 at home, 1 a whole bob toward the control
};

}  // namespace skyroutes
