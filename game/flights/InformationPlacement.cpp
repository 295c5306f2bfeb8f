/*
 * Each late update names the leg's start to the panel's anchor, and writes it only when it has
 * changed.
 */
#include "game/flights/InformationPlacement.h"

#include "game/flights/AirPort.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

void InformationPlacement::LateUpdate() {
    engine::Node* start = Departure();
    if (anchor && anchor->awayFrom != start) anchor->awayFrom = start;
}

engine::Node* InformationPlacement::Departure() const {
    if (!airport) return nullptr;
    if (airport->inFly) return airport->target.Get();
    engine::Node* picked = LevelContainer::instance ? LevelContainer::instance->clickedAirport.Get() : nullptr;
    // An airport that is itself picked has no leg coming in, so nothing is kept clear.
    return picked != &airport->GetNode() ? picked : nullptr;
}

}  // namespace skyroutes
