// FlightTemplate: the flight objects "flight-1" to "flight-4" and the route line "route-line".
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace skyroutes {

struct FlightTemplate {
    static constexpr const char* kLinePath = "route-line";
    static constexpr float kCruiseHeight = 0.25f;  // above the ground, in world units
    static constexpr float kLineHeight = 0.12f;

    static std::string Path(int tier) { return "flight-" + std::to_string(tier); }
    // Root: Jet; child 0 "Route" at the globe's centre holds the plane (child 0: the followed and
    // scaled display, whose child 0, its navigation lights, is switched on once the flight is under
    // way) and the pivot (child 1) carrying the point the plane follows.
    static void Build(engine::Node& root, int tier);
    // The same tree with a trail on the followed head instead of a plane.
    static void BuildLine(engine::Node& root);
};

}  // namespace skyroutes
