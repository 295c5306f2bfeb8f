/*
 * Moves a hint between its home and home plus bob by tweening one phase back and forth without end
 * while enabled.
 */
#include "game/tutorial/HintPulse.h"

#include "engine/tween/Tween.h"

namespace skyroutes {

void HintPulse::SetHome(engine::Vec2 place) {
    home = place;
    homeKnown = true;
    // Applied with the current phase, so moving the home does not restart the bob.
    Apply();
}

void HintPulse::OnEnable() {
    if (!homeKnown) SetHome(GetNode().EnsureRect().anchoredPosition);
    phase = 0.0f;
    Apply();
    engine::Tween::To([this] { return phase; },
                      [this](float value) {
                          phase = value;
                          Apply();
                      },
                      1.0f, seconds)
        .SetTarget(*this)
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetMotion(engine::Motion::Ambient);
}

void HintPulse::OnDisable() {
    // The tween goes first, so it cannot move the phase off zero again.
    engine::Tween::KillTarget(*this);
    phase = 0.0f;
    Apply();
}

void HintPulse::Apply() { GetNode().EnsureRect().anchoredPosition = home + bob * phase; }

}  // namespace skyroutes
