// PlaneModelTemplate: every tier parks at scale 1, so a plane the destination list lets go of
// (which tweens it back to 1) keeps its size; tiers differ in the size of their airliners instead.
#include "app/templates/PlaneModelTemplate.h"

#include <array>
#include <memory>
#include <span>

#include "app/content/WorldCities.h"
#include "app/scenes/Palette.h"
#include "app/templates/PlaneMeshes.h"
#include "app/templates/PlanePictures.h"
#include "engine/render/HorizonShrink.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/flights/ParkedAttitude.h"
#include "game/flights/PlaneController.h"

namespace skyroutes {

using engine::Color;
using engine::Node;

namespace {

constexpr float kParkedScale = 1.0f;
constexpr float kSelectedScale = 1.25f;
// Facing cosines of a parked plane's ground (0 on the horizon): it is gone just before the
// horizon and whole again well inside it. Shrinking into its ground over that wide a band keeps
// even a selected Jumbo, parked above the ground as it is, within the globe's edge.
constexpr float kParkedHiddenAt = 0.05f;
constexpr float kParkedShrinkBand = 0.3f;

// From a small prop plane to a wide-body: faster, richer and farther-flying.
const std::array<PlaneTier, PlaneModelTemplate::kTiers> kTierTable{{
    {"Hopper", palette::kText, palette::kAirline, kParkedScale, kSelectedScale, 0, 0, 2100},
    {"Skipper", palette::kAirline, palette::kText, kParkedScale, kSelectedScale, 15, 10, 2600},
    {"Cruiser", palette::kText, palette::kGold, kParkedScale, kSelectedScale, 30, 20, 3100},
    {"Jumbo", palette::kGold, palette::kAirline, kParkedScale, kSelectedScale, 50, 35, 3600},
}};

// The livery is in the mesh's colours, so one white material serves every plane of a tier.
std::shared_ptr<engine::Material> PaintOf(int tier) {
    static std::array<std::shared_ptr<engine::Material>, PlaneModelTemplate::kTiers> paints;
    auto& paint = paints[static_cast<std::size_t>(tier - 1)];
    if (!paint) paint = std::make_shared<engine::Material>(PlaneModelTemplate::Path(tier), Color::White(), engine::MaterialKind::Lit);
    return paint;
}

// Parked on the globe at the origin, it shrinks into its ground as the ground nears the horizon.
void SinksAtHorizon(Node& body) {
    engine::HorizonShrink& shrink = body.AddComponent<engine::HorizonShrink>();
    shrink.centre = engine::Vec3(0.0f);
    shrink.groundRadius = content::WorldCities::kGlobeRadius;
    shrink.hiddenAt = kParkedHiddenAt;
    shrink.band = kParkedShrinkBand;
}

int KnownTier(int tier) { return tier >= 1 && tier <= PlaneModelTemplate::kTiers ? tier : 1; }

using MeshRef = std::shared_ptr<engine::Mesh>;
using Cache = std::array<MeshRef, PlaneModelTemplate::kTiers>;

// `mesh` of the known tier `tier` made once at the globe size.
MeshRef AtGlobeSize(Cache& cache, int tier, MeshRef (*mesh)(int)) {
    MeshRef& slot = cache[static_cast<std::size_t>(tier - 1)];
    if (!slot) {
        const MeshRef whole = mesh(tier);
        const engine::MeshPart part{whole, engine::TRS(engine::Vec3(0.0f), engine::kIdentity,
                                                       engine::Vec3(PlaneModelTemplate::kGlobeSize))};
        slot = engine::MeshBuilder::Combine(std::span(&part, 1), whole->Name() + "-globe");
    }
    return slot;
}

}  // namespace

const PlaneTier& PlaneModelTemplate::Tier(int tier) { return kTierTable[static_cast<std::size_t>(KnownTier(tier) - 1)]; }

float PlaneModelTemplate::Length(int tier) { return PlaneMeshes::Length(tier) * kGlobeSize * Tier(tier).normalScale; }

MeshRef PlaneModelTemplate::GlobeBody(int tier) {
    static Cache cache;
    return AtGlobeSize(cache, KnownTier(tier), PlaneMeshes::Whole);
}

MeshRef PlaneModelTemplate::GlobeLights(int tier) {
    static Cache cache;
    return AtGlobeSize(cache, KnownTier(tier), PlaneMeshes::Lights);
}

void PlaneModelTemplate::BuildBody(Node& body, int tier) {
    body.AddComponent<engine::MeshRenderer>(GlobeBody(tier), PaintOf(KnownTier(tier)));
}

void PlaneModelTemplate::Build(Node& root, int tier) {
    const PlaneTier& figures = Tier(tier);
    Node& body = root.CreateChild("Body");
    BuildBody(body, tier);
    body.AddComponent<ParkedAttitude>();
    SinksAtHorizon(body);
    Node& trail = root.CreateChild("Trail");
    trail.SetLocalPosition({0.0f, 0.0f, -0.5f * PlaneMeshes::Length(tier) * kGlobeSize});
    engine::TrailRenderer& smoke = trail.AddComponent<engine::TrailRenderer>();
    smoke.time = 0.6f;
    smoke.startWidth = 0.05f;
    smoke.color = Color(1.0f, 1.0f, 1.0f, 0.6f);

    PlaneController& pc = root.AddComponent<PlaneController>();
    pc.planeLevel = tier;
    pc.normalScale = figures.normalScale;
    pc.selectScale = figures.selectScale;
    pc.extraTypeMoney = figures.extraTypeMoney;
    pc.extraTypeSpeed = figures.extraTypeSpeed;
    pc.maxDistance = figures.maxDistance;
    pc.img = PlanePictures::Name(tier);
    pc.trail = trail;
}

}  // namespace skyroutes
