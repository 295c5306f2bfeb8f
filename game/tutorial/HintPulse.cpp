#include "game/tutorial/HintPulse.h"

#include "engine/tween/Tween.h"

namespace skyroutes {

void HintPulse::OnEnable() {
    engine::RectData& rect = GetNode().EnsureRect();
    if (!homeKnown) {
        home = rect.anchoredPosition;
        homeKnown = true;
    }
    rect.anchoredPosition = home;
    engine::Tween::AnchorPos(GetNode(), home + bob, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void HintPulse::OnDisable() {
    engine::Tween::KillTarget(GetNode());
    GetNode().EnsureRect().anchoredPosition = home;
}

}  // namespace skyroutes
