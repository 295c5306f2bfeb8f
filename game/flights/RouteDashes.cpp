#include "game/flights/RouteDashes.h"

#include "game/flights/Jet.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

void RouteDashes::Awake() {
    if (LevelContainer::instance) flight = LevelContainer::instance->lastJet;
}

// A flight of another trip (this trip's was never made) has another destination: the line stays solid.
void RouteDashes::Start() {
    const Jet* line = GetNode().GetComponent<Jet>();
    if (!trail || !line || !flight || flight->air != line->air) return;
    trail->solidUpTo = flight->jet;
}

}  // namespace skyroutes
