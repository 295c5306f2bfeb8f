// TutorialSample: the game's one hand-and-text hint, "TAP & HOLD TO CONTROL" with a pulsing hand
// over the globe, shown until it has been dismissed once. It makes way for the guided tutorial's
// hints, for whatever covers the globe under its hand and for the hangar, and comes back when they
// are gone. Its touch is a button on the control it asks for, the globe's drag area: the tap that
// dismisses it reaches that control too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialBase.h"

namespace skyroutes {

class TutorialSample : public TutorialBase {
public:
    static constexpr const char* kInstruction = "TAP & HOLD TO CONTROL";
    static constexpr int kLimit = 1;
    static inline const engine::Vec2 kTextAt{0.0f, -250.0f};
    static inline const engine::Vec2 kHandAt{0.0f, -500.0f};
    static constexpr float kHandTurn = 30.0f;  // degrees about z
    static constexpr float kCoverCheckSeconds = 0.1f;

    bool killed = false;
    engine::TweenHandle tween;  // the hand's endless pulse
    engine::Ref<engine::Button> touch;  // on the control; switched on only while the hint is on screen

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTutorial();
    void KillTutorial();

private:
    void LayOut();
    void PulseText();
    void PulseHand();
    bool WayClear();
    bool HandOverControl();
    bool ControlUnderHand() const;
    static bool HudShown();
    void Appear();
    void MakeWay();
    void SetTouch(bool on);

    bool shownOnce = false;
    bool onScreen = false;
    bool handOverControl = true;
    float coverCheckIn = 0.0f;  // seconds until the hand's point is raycast again
};

}  // namespace skyroutes
