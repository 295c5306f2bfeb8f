// FlightTemplate: the pivot sits at the globe's centre, so turning it from one route anchor's
// rotation to another's carries the followed point round the globe between the cities. The node
// that follows it is the display the flight scales while climbing and descending: scaled about its
// own origin, the plane grows and shrinks where it is instead of being pushed towards or away from
// the globe's centre.
#include "app/templates/FlightTemplate.h"

#include <memory>

#include "app/content/WorldCities.h"
#include "app/scenes/GlobeOverlay.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/templates/GlobePictures.h"
#include "app/templates/PlaneMeshes.h"
#include "app/templates/PlaneModelTemplate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenAnchor.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flights/Fliyng.h"
#include "game/flights/Jet.h"
#include "game/flights/RouteDashes.h"

namespace skyroutes {

using engine::Node;

namespace {

constexpr float kLineSeconds = 1.0e6f;  // the line's points outlive any flight
constexpr float kDash = 0.1f;            // world units, ahead of the plane
constexpr float kGap = 0.07f;
constexpr float kBadgeHeight = 0.18f;    // above the plane
constexpr float kBadgeSize = 56.0f;      // reference canvas units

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
        PlaneModelTemplate::GlobeLights(tier), std::make_shared<engine::Material>("plane-lights", engine::Color::White(), engine::MaterialKind::Unlit));
    lights.SetLocalScale(engine::Vec3(PlaneModelTemplate::Tier(tier).normalScale));
    lights.SetActive(false);  // switched on once the plane is under way
}

// The VIP customer's star over the plane carrying them, drawn with the UI like the one that waited
// at the airport; hidden until the flight takes a VIP customer.
Node& BuildVipBadge(Node& plane) {
    Node& badge = plane.CreateChild("VipBadge");
    badge.SetLocalPosition({0.0f, kBadgeHeight, 0.0f});
    badge.AddComponent<engine::Canvas>().sortOrder = overlay::kVipOrder;
    Node& star = kit::UiNode(badge, "Star", {0.0f, 0.0f}, engine::Vec2(kBadgeSize), {0.0f, 0.0f});
    kit::AddImage(star, engine::Color::White(), GlobePictures::kVipStar).raycastTarget = false;
    star.AddComponent<engine::CanvasGroup>();
    engine::ScreenAnchor& anchor = star.AddComponent<engine::ScreenAnchor>();
    anchor.target = badge;
    anchor.horizon = engine::Vec3(0.0f);  // the globe's centre, where the flight's pivot sits
    anchor.offset = {0.0f, kBadgeSize * 0.5f};
    anchor.priority = overlay::kVipPriority;
    anchor.givesWay = false;
    badge.SetActive(false);
    return badge;
}

}  // namespace

void FlightTemplate::Build(Node& root, int tier) {
    Jet& jet = root.AddComponent<Jet>();
    Node& plane = BuildRoute(root, jet, kCruiseHeight, "Plane");
    AddLights(plane, tier);
    Node& body = plane.CreateChild("Body");
    PlaneModelTemplate::BuildBody(body, tier);
    body.SetLocalScale(engine::Vec3(PlaneModelTemplate::Tier(tier).normalScale));
    jet.vipicon = BuildVipBadge(plane);
    root.CreateChild("Clock").AddComponent<Fliyng>();
}

void FlightTemplate::BuildLine(Node& root) {
    Jet& jet = root.AddComponent<Jet>();
    jet.lineDrawer = true;
    Node& head = BuildRoute(root, jet, kLineHeight, "Head");
    engine::TrailRenderer& trail = head.AddComponent<engine::TrailRenderer>();
    trail.time = kLineSeconds;
    trail.startWidth = trail.endWidth = 0.06f;  // a few pixels wide even on the smallest screen
    trail.minVertexDistance = 0.05f;
    trail.color = palette::kGold.WithAlpha(0.8f);
    trail.dashLength = kDash;
    trail.gapLength = kGap;
    root.AddComponent<RouteDashes>().trail = trail;
}

}  // namespace skyroutes
