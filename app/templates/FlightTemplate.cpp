// FlightTemplate: the pivot sits at the globe's centre, so turning it from one route anchor's
// rotation to another's carries the followed point round the globe between the cities. The node
// that follows it is the display the flight scales while climbing and descending: scaled about its
// own origin, the plane grows and shrinks where it is instead of being pushed towards or away from
// the globe's centre.
#include "app/templates/FlightTemplate.h"

#include <memory>

#include "app/content/WorldCities.h"
#include "app/scenes/Palette.h"
#include "app/templates/PlaneMeshes.h"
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

// Builds the shared tree and returns the node that follows the route: the route's child 0.
Node& BuildRoute(Node& root, Jet& jet, float height, const char* followerName) {
    Node& route = root.CreateChild("Route");
    Node& follower = route.CreateChild(followerName);
    Node& pivot = route.CreateChild("Pivot");
    Node& followed = pivot.CreateChild("Followed");
    followed.SetLocalPosition({0.0f, content::WorldCities::kGlobeRadius + height, 0.0f});
    jet.phyics = pivot;
    jet.jetTarget = followed;
    jet.jet = follower;
    return follower;
}

// The plane's navigation lights, drawn in their own colours whatever the light.
void AddLights(Node& plane, int tier) {
    Node& lights = plane.CreateChild("Lights");
    lights.AddComponent<engine::MeshRenderer>(
        PlaneMeshes::Lights(tier), std::make_shared<engine::Material>("plane-lights", engine::Color::White(), engine::MaterialKind::Unlit));
    lights.SetLocalScale(engine::Vec3(PlaneModelTemplate::Tier(tier).normalScale));
    lights.SetActive(false);  // switched on once the plane is under way
}

}  // namespace

void FlightTemplate::Build(Node& root, int tier) {
    Jet& jet = root.AddComponent<Jet>();
    Node& plane = BuildRoute(root, jet, kCruiseHeight, "Plane");
    AddLights(plane, tier);
    Node& body = plane.CreateChild("Body");
    PlaneModelTemplate::BuildBody(body, tier);
    body.SetLocalScale(engine::Vec3(PlaneModelTemplate::Tier(tier).normalScale));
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
    Node& head = BuildRoute(root, jet, kLineHeight, "Head");
    engine::TrailRenderer& trail = head.AddComponent<engine::TrailRenderer>();
    trail.time = kLineSeconds;
    trail.startWidth = trail.endWidth = 0.04f;
    trail.minVertexDistance = 0.05f;
    trail.color = palette::kGold.WithAlpha(0.8f);
}

}  // namespace skyroutes
