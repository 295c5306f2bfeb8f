// PlaneModelTemplate: sizes in world units on a globe of radius 5; the nose points along +Z.
#include "app/templates/PlaneModelTemplate.h"

#include <array>
#include <memory>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/flights/PlaneController.h"

namespace skyroutes {

using engine::Color;
using engine::Node;
using engine::Vec3;

namespace {

// From a small white prop plane to a gold wide-body: bigger, faster, richer and farther-flying.
const std::array<PlaneTier, PlaneModelTemplate::kTiers> kTierTable{{
    {"Hopper", Color::Hex(0xF1F5F9), Color::Hex(0x2E86DE), 0.55f, 0.75f, 0, 0, 2100, 0, false},
    {"Skipper", Color::Hex(0x90E0EF), Color::Hex(0xF77F00), 0.65f, 0.85f, 15, 10, 2600, 2, false},
    {"Cruiser", Color::Hex(0xE63946), Color::Hex(0xF1FAEE), 0.75f, 0.95f, 30, 20, 3100, 2, true},
    {"Jumbo", Color::Hex(0xF9C74F), Color::Hex(0x0B1B3A), 0.85f, 1.05f, 50, 35, 3600, 4, true},
}};

std::shared_ptr<engine::Material> Paint(const char* name, Color color) {
    return std::make_shared<engine::Material>(name, color, engine::MaterialKind::Lit);
}

void AddPart(Node& body, const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> paint,
             Vec3 position, Vec3 euler = Vec3(0.0f)) {
    Node& part = body.CreateChild(name);
    part.SetLocalPosition(position);
    part.SetLocalEulerAngles(euler);
    part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(paint));
}

// The shapes are the same for every tier (tiers differ in paint, engines and tail): made at the
// first model and shared by every model and flight after it.
struct TierMeshes {
    std::shared_ptr<engine::Mesh> fuselage = engine::MeshBuilder::Cylinder(0.06f, 0.5f, 12);
    std::shared_ptr<engine::Mesh> nose = engine::MeshBuilder::Cone(0.06f, 0.1f, 12);
    std::shared_ptr<engine::Mesh> wings = engine::MeshBuilder::Box({0.6f, 0.02f, 0.12f});
    std::shared_ptr<engine::Mesh> fin = engine::MeshBuilder::Box({0.02f, 0.14f, 0.08f});
    std::shared_ptr<engine::Mesh> tailPlane = engine::MeshBuilder::Box({0.22f, 0.02f, 0.06f});
    std::shared_ptr<engine::Mesh> pod = engine::MeshBuilder::Cylinder(0.025f, 0.1f, 8);
};

const TierMeshes& Meshes() {
    static const TierMeshes meshes;
    return meshes;
}

void BuildMeshes(Node& body, const PlaneTier& tier) {
    const TierMeshes& meshes = Meshes();
    const auto hull = Paint("plane-body", tier.body);
    const auto trim = Paint("plane-wings", tier.wings);
    AddPart(body, "Fuselage", meshes.fuselage, hull, Vec3(0.0f), {90.0f, 0.0f, 0.0f});
    AddPart(body, "Nose", meshes.nose, hull, {0.0f, 0.0f, 0.3f}, {90.0f, 0.0f, 0.0f});
    AddPart(body, "Wings", meshes.wings, trim, {0.0f, 0.0f, 0.04f});
    AddPart(body, "Fin", meshes.fin, trim, {0.0f, 0.08f, -0.21f});
    const float tailHeight = tier.tTail ? 0.15f : 0.0f;
    AddPart(body, "TailPlane", meshes.tailPlane, trim, {0.0f, tailHeight, -0.22f});
    for (int i = 0; i < tier.engines; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float out = 0.12f + 0.1f * static_cast<float>(i / 2);
        AddPart(body, "Engine", meshes.pod, hull, {side * out, -0.04f, 0.06f}, {90.0f, 0.0f, 0.0f});
    }
}

}  // namespace

const PlaneTier& PlaneModelTemplate::Tier(int tier) {
    const bool known = tier >= 1 && tier <= kTiers;
    return kTierTable[static_cast<std::size_t>(known ? tier - 1 : 0)];
}

float PlaneModelTemplate::Length(int tier) { return 0.6f * Tier(tier).normalScale; }

void PlaneModelTemplate::BuildBody(Node& body, int tier) { BuildMeshes(body, Tier(tier)); }

void PlaneModelTemplate::Build(Node& root, int tier) {
    const PlaneTier& figures = Tier(tier);
    BuildMeshes(root.CreateChild("Body"), figures);
    Node& trail = root.CreateChild("Trail");
    trail.SetLocalPosition({0.0f, 0.0f, -0.25f});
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
    pc.img = "circle";
    pc.trail = trail;
}

}  // namespace skyroutes
