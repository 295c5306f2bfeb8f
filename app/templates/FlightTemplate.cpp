// FlightTemplate: the pivot sits at the globe's centre, so turning it from one route anchor's
// rotation to another's carries the followed point along the great circle between the cities.
#include "app/templates/FlightTemplate.h"

#include <memory>

#include "app/content/WorldCities.h"
#include "app/scenes/Palette.h"
#include "app/templates/PlaneModelTemplate.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/flights/Fliyng.h"
#include "game/flights/Jet.h"

namespace skyroutes {

using engine::Node;

namespace {

constexpr float kLineSeconds = 1.0e6f;  // the line's points outlive any flight

// Builds the shared tree and returns the display node.
Node& BuildRoute(Node& root, Jet& jet, float height) {
    Node& holder = root.CreateChild("Route").CreateChild("Holder");
    Node& display = holder.CreateChild("Display");
    Node& pivot = holder.CreateChild("Pivot");
    Node& followed = pivot.CreateChild("Followed");
    followed.SetLocalPosition({0.0f, content::WorldCities::kGlobeRadius + height, 0.0f});
    jet.phyics = pivot;
    jet.jetTarget = followed;
    return display;
}

}  // namespace

void FlightTemplate::Build(Node& root, int tier) {
    Jet& jet = root.AddComponent<Jet>();
    Node& display = BuildRoute(root, jet, kCruiseHeight);
    display.SetActive(false);  // the parked model shrinks away first
    Node& plane = display.CreateChild("Plane");
    Node& body = plane.CreateChild("Body");
    PlaneModelTemplate::BuildBody(body, tier);
    body.SetLocalScale(engine::Vec3(PlaneModelTemplate::Tier(tier).normalScale));
    jet.jet = plane;
    Node& badge = plane.CreateChild("VipBadge");
    badge.SetLocalPosition({0.0f, 0.18f, 0.0f});
    badge.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(engine::Vec3(0.08f)),
                                             std::make_shared<engine::Material>("vip-badge", palette::kGold, engine::MaterialKind::Unlit));
    badge.SetActive(false);
    jet.vipicon = badge;
    root.CreateChild("Clock").AddComponent<Fliyng>();
}

void FlightTemplate::BuildLine(Node& root) {
    Jet& jet = root.AddComponent<Jet>();
    jet.lineDrawer = true;
    BuildRoute(root, jet, kLineHeight);
    Node& head = root.CreateChild("Head");
    engine::TrailRenderer& trail = head.AddComponent<engine::TrailRenderer>();
    trail.time = kLineSeconds;
    trail.startWidth = trail.endWidth = 0.04f;
    trail.minVertexDistance = 0.05f;
    trail.color = palette::kGold.WithAlpha(0.8f);
    jet.jet = head;
}

}  // namespace skyroutes
