#include "game/flights/ParkedAttitude.h"

#include "engine/core/Node.h"
#include "engine/math/Math.h"
#include "game/flights/PlaneController.h"

namespace skyroutes {

void ParkedAttitude::Awake() { plane = GetNode().GetComponentInParent<PlaneController>(); }

void ParkedAttitude::LateUpdate() {
    if (!plane || !plane->PlaneAirport) return;
    GetNode().SetRotation(plane->PlaneAirport->Rotation() * engine::AngleAxis(heading, engine::kUp));
}

}  // namespace skyroutes
