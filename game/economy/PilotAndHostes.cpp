// PilotAndHostes: the staff figure's idle settle and greeting triggers.
#include "game/economy/PilotAndHostes.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"

namespace skyroutes {

void PilotAndHostes::Start() {
    engine::Tween::Scale(GetNode(), kIdleScale, kIdleSeconds).SetDelay(kIdleDelay);
    Fire(kIdleTrigger);
    started = true;
    if (pickWaiting) Pick();
}

void PilotAndHostes::Pick() {
    pickWaiting = !started;
    if (started) Fire(kPickTrigger);
}

void PilotAndHostes::Fire(const char* trigger) {
    // A figure without an animator is a still model; it simply does not move.
    if (auto* animator = GetNode().GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace skyroutes
