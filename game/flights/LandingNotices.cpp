/*
 * At a pause, Foresee turns the flights in the air into expected landings for the batcher; each
 * paused step then asks it for the batches that have closed and shows a notice for each. A change
 * of pause either way empties the batcher first, so landings not yet told are dropped on return.
 */
#include "game/flights/LandingNotices.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/Notifier.h"
#include "game/flights/AirPort.h"
#include "game/flights/TimeManager.h"
#include "game/frame/PlayerSettings.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

void LandingNotices::Awake() {
    // The listener holds a Ref and tests it, so a step that finds the component gone does nothing.
    listener = engine::Application::Current().pausedStep.Add([self = engine::Ref<LandingNotices>(this)](float seconds) {
        if (self) self->Follow(seconds);
    });
}

void LandingNotices::OnDestroy() { engine::Application::Current().pausedStep.Remove(listener); }

void LandingNotices::OnApplicationPause(bool isPaused) {
    batcher.Clear();
    if (isPaused) Foresee();
}

std::string LandingNotices::Text(int planes, int coins) {
    return std::to_string(planes) + (planes == 1 ? " plane" : " planes") + " landed: " + std::to_string(coins) +
           " coins waiting";
}

// A flight lands on return once the time away exceeds the time its destination has left, and pays
// that airport's price onto the card.
void LandingNotices::Foresee() {
    const TimeManager* clock = TimeManager::instance.Get();
    const LevelContainer* world = LevelContainer::instance.Get();
    if (!world || !clock || !clock->ReloadsWhenPaused() || !PlayerSettings::LandingNotices()) return;
    std::vector<LandingBatcher::Landing> landings;
    for (const engine::Ref<engine::Node>& node : world->Airports) {
        const AirPort* airport = node ? node->GetComponent<AirPort>() : nullptr;
        // The time left becomes the landing's second of the pause: flights with 40 s and 60 s left
        // fall within one 30 s batch, and at 34 coins each they make a notice of 68.
        if (airport && airport->inFly) landings.push_back({airport->fakeTime, airport->airportPrice});
    }
    batcher.Expect(std::move(landings));
}

void LandingNotices::Follow(float seconds) {
    for (const LandingBatcher::Batch& batch : batcher.Follow(seconds))
        engine::Notifier::Show({Text(batch.planes, batch.coins), ""});
}

}  // namespace skyroutes
