// PlaneMeshes: the low-poly airliners of the four tiers, each made from one parametrised design: a
// faceted fuselage with nose and tail cone (and, for the wide-body, a hump), swept wings, fin and
// tailplane, propellers or fans by tier, all painted in the tier's livery. A model in the world
// draws its plane as one mesh; the hangar shows the parts apart, wings and engines in a variant per
// upgrade step. Sizes are world units at the parking size; the nose points along +Z, the top +Y.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace skyroutes {

class PlaneMeshes {
public:
    static constexpr int kWingVariants = 5;
    static constexpr int kEngineVariants = 10;
    static constexpr int kSeatVariants = 5;
    static constexpr int kFuelVariants = 10;

    // Tier 1 to 4, others read as tier 1; each mesh is made at its first ask and shared after it.
    static std::shared_ptr<engine::Mesh> Whole(int tier);
    // Nose to tail.
    static float Length(int tier);
    // The navigation lights: red on the left wingtip, green on the right, white on the tail.
    static std::shared_ptr<engine::Mesh> Lights(int tier);
    // The shell the hangar fades to show the cabin: the fuselage with its hump.
    static std::shared_ptr<engine::Mesh> Fuselage(int tier);
    // What stays solid while the shell fades: fin, tailplane and the cabin floor.
    static std::shared_ptr<engine::Mesh> Frame(int tier);
    // Variants from 0 up: longer wings with taller winglets and richer tips; larger engines with
    // richer intakes (and more propeller blades); more rows of seats; a longer fuel tank.
    static std::shared_ptr<engine::Mesh> Wings(int tier, int variant);
    static std::shared_ptr<engine::Mesh> Engines(int tier, int variant);
    static std::shared_ptr<engine::Mesh> Seats(int tier, int variant);
    static std::shared_ptr<engine::Mesh> FuelTank(int tier, int variant);
};

}  // namespace skyroutes
