/*
 * Awake copies the flight's duration once, while Update keeps refreshing the seconds from the
 * flight's airport, cut so that 7.9 reads 7; without a Jet both values stay unchanged.
 */
#include "game/flights/Fliyng.h"

#include "engine/core/Node.h"
#include "engine/math/Numbers.h"
#include "game/flights/AirPort.h"
#include "game/flights/Jet.h"

namespace skyroutes {

void Fliyng::Awake() {
    if (const Jet* flight = Flight()) sliderV = flight->time;
}

void Fliyng::Update() {
    const Jet* flight = Flight();
    if (flight && flight->air) realFlyTime = engine::TruncToInt(flight->air->fakeTime);
}

Jet* Fliyng::Flight() const {
    if (!flight) flight = GetNode().GetComponentInParent<Jet>();
    return flight.Get();
}

}  // namespace skyroutes
