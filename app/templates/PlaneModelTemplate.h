// PlaneModelTemplate: the four 3D plane models "plane-1" to "plane-4", each with its tier's figures.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/Mesh.h"

namespace skyroutes {

// What sets one tier apart besides its airliner (PlaneMeshes): its name, the colours of the
// market's drawn stand-in for it (the plane's top and its livery's accent), and the figures its
// PlaneController carries.
struct PlaneTier {
    const char* name;
    engine::Color body;
    engine::Color wings;
    float normalScale;
    float selectScale;
    int extraTypeMoney;
    int extraTypeSpeed;
    int maxDistance;  // before the card's distance levels
};

struct PlaneModelTemplate {
    static constexpr int kTiers = 4;
    // The airliners at their size on the globe, where a city and the next lie a few plane lengths
    // apart: small enough to leave pins and names readable, tiers still apart by size.
    static constexpr float kGlobeSize = 0.4f;

    static std::string Path(int tier) { return "plane-" + std::to_string(tier); }
    // The figures of `tier` (1 to 4; others read as tier 1).
    static const PlaneTier& Tier(int tier);
    // Nose to tail at the parked size, in world units.
    static float Length(int tier);
    // Root: PlaneController; child 0 the body (reset on landing), child 1 the trail.
    static void Build(engine::Node& root, int tier);
    // The tier's airliner drawn on `body` at its globe size, the nose along +Z.
    static void BuildBody(engine::Node& body, int tier);
    // The meshes of the airliner and of its navigation lights at the globe size.
    static std::shared_ptr<engine::Mesh> GlobeBody(int tier);
    static std::shared_ptr<engine::Mesh> GlobeLights(int tier);
};

}  // namespace skyroutes
