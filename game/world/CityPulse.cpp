/*
 * Plays a swell and a ripple on a city's marker when LevelContainer announces that city. Awake
 * subscribes to onNewCity, OnNewCity checks that the newest airport is its own, and Play starts
 * both tweens behind the same delay.
 */
#include "game/world/CityPulse.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::Tween;

void CityPulse::Awake() {
    // Kept so that OnDestroy removes the listener from the same container it was added to.
    world = LevelContainer::instance;
    if (!world) return;
    listener = world->onNewCity.Add([self = engine::Ref<CityPulse>(this)] {
        if (self) self->OnNewCity();
    });
}

void CityPulse::OnDestroy() {
    if (world) world->onNewCity.Remove(listener);
}

void CityPulse::OnNewCity() {
    // GetNewCity raises levelCount before it invokes the event, so this index is already the new
    // city.
    const AirPort* newest = world ? world->AirportAt(world->levelCount) : nullptr;
    if (newest && city == &newest->GetNode()) Play();
}

// After the camera's turn toward the city, so the player sees it.
void CityPulse::Play() {
    if (pin) {
        Tween::Scale(*pin, kSwellScale, kSwellSeconds)
            .SetDelay(LevelContainer::kTurnSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetMotion(engine::Motion::Decorative);
    }
    if (!ripple) return;
    engine::Node& spread = ripple->GetNode();
    // The ripple's node waits inactive, so the sequence itself switches it on, grows and fades it
    // together for 0.9 s, and switches it off.
    engine::Sequence::Create()
        .AppendCallback([ring = engine::Ref<engine::Node>(spread)] {
            if (ring) ring->SetActive(true);
        })
        .Append(Tween::Scale(spread, kRippleScale, kRippleSeconds).SetFrom(engine::Vec3(1.0f)).SetEase(engine::Ease::OutQuad))
        .Join(Tween::Fade(*ripple, 0.0f, kRippleSeconds).SetFrom(kRippleAlpha))
        .AppendCallback([ring = engine::Ref<engine::Node>(spread)] {
            if (ring) ring->SetActive(false);
        })
        .SetDelay(LevelContainer::kTurnSeconds)
        .SetMotion(engine::Motion::Decorative)
        .SetTarget(spread);
}

}  // namespace skyroutes
