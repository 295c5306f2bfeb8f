// PurchaseNumbers: the repair of the fleet's purchase numbers when the world is rebuilt at launch.
// Each bought plane has a number of its own from 1 up, its cards' and hangar's keys end in it, and
// the launch rebuilds the planes in its order. Only a damaged store names a number twice, one past
// the fleet or of another type, or a plane both parked and under way; every such plane is kept.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace skyroutes {

class AirPort;
class FlightsInProgress;

class PurchaseNumbers {
public:
    // Drops each trip of the loaded record whose plane is parked as well, then gives every parked
    // plane and every remaining trip a number of its own from 1 to the fleet's size, keeping the
    // numbers that are already so; each repair logs its key. Returns the fleet's size.
    static int Repair(const std::vector<engine::Ref<AirPort>>& airports, FlightsInProgress* record);
};

}  // namespace skyroutes
