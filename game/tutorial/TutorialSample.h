// TutorialSample: the game's one hand-and-text hint, "TAP & HOLD TO CONTROL" with a pulsing hand,
// shown until it has been dismissed once.
#pragma once

#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/tutorial/TutorialBase.h"

namespace skyroutes {

class TutorialSample : public TutorialBase {
public:
    static constexpr const char* kInstruction = "TAP & HOLD TO CONTROL";
    static constexpr int kLimit = 1;
    static inline const engine::Vec2 kTextAt{0.0f, -250.0f};
    static inline const engine::Vec2 kHandAt{0.0f, -500.0f};
    static constexpr float kHandTurn = 30.0f;  // degrees about z

    bool killed = false;
    engine::TweenHandle tween;  // the hand's endless pulse

    void Awake() override;
    void Start() override;

    void ShowTutorial();
    void KillTutorial();

private:
    void PulseText();
    void PulseHand();
};

}  // namespace skyroutes
