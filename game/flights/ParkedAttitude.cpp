/*
 * Turns the body in the world's frame, and only when its airport or its own local rotation differs
 * from the last turn.
 */
#include "game/flights/ParkedAttitude.h"

#include "engine/core/Node.h"
#include "game/flights/PlaneController.h"

namespace skyroutes {

void ParkedAttitude::Awake() { plane = GetNode().GetComponentInParent<PlaneController>(); }

void ParkedAttitude::LateUpdate() {
    engine::Node* airport = plane ? plane->PlaneAirport.Get() : nullptr;
    if (!airport || (airport == turnedFor.Get() && GetNode().LocalRotation() == turnedTo)) return;
    GetNode().SetRotation(airport->Rotation() * engine::AngleAxis(heading, engine::kUp));
    turnedFor = airport;
    // Read back as a local rotation because the check above compares local ones.
    turnedTo = GetNode().LocalRotation();
}

}  // namespace skyroutes
