// GlobeBuilder: every place and size here is in world units; the globe sits at the origin.
#include "app/scenes/GlobeBuilder.h"

#include <memory>
#include <string>

#include "app/content/GlobeLooks.h"
#include "app/content/WorldCities.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneLayers.h"
#include "app/templates/FlightTemplate.h"
#include "app/templates/PlaneModelTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/flights/AirPort.h"
#include "game/world/CameraManager.h"
#include "game/world/RotatorSun.h"
#include "game/world/SphereRotater.h"
#include "game/world/star.h"

namespace skyroutes {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kIconHeight = 0.06f;   // the city icon stands this far above the ground
constexpr float kSlotHeight = 0.1f;
constexpr float kLabelHeight = 0.22f;
constexpr int kSphereRings = 48;
constexpr int kSphereSegments = 96;
constexpr float kSkyDistance = 40.0f;
constexpr float kInfoHeight = 0.36f;
constexpr float kVipHeight = 0.3f;

std::shared_ptr<engine::Material> Unlit(const char* name, engine::Color color) {
    return std::make_shared<engine::Material>(name, color, engine::MaterialKind::Unlit);
}

engine::Text& AddWorldText(Node& parent, const char* name, Vec3 position, engine::Color color) {
    Node& node = parent.CreateChild(name);
    node.SetLocalPosition(position);
    engine::Text& text = node.AddComponent<engine::Text>();
    text.color = color;
    return text;
}

// Above the city while legs are priced: the distance and what the leg pays.
void BuildInformation(Node& airport, AirPort& component) {
    Node& panel = airport.CreateChild("Information");
    panel.SetLocalPosition({0.0f, kInfoHeight, 0.0f});
    component.distanceText = AddWorldText(panel, "Distance", {0.0f, 0.06f, 0.0f}, palette::kText);
    component.moneyText = AddWorldText(panel, "Price", {0.0f, -0.06f, 0.0f}, palette::kGold);
    panel.SetActive(false);
    component.information = panel;
}

// A gold box over the city with the customer's countdown as its child 1.
void BuildVipCustomer(Node& airport, AirPort& component) {
    Node& marker = airport.CreateChild("VipCustomer");
    marker.SetLocalPosition({0.0f, kVipHeight, 0.0f});
    marker.CreateChild("Badge").AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(Vec3(0.1f)), Unlit("vip-customer", palette::kGold));
    AddWorldText(marker, "Countdown", {0.0f, 0.12f, 0.0f}, palette::kGold);
    marker.Child(1)->SetActive(false);
    marker.SetActive(false);
    component.VIPCustomer = marker;
}

// What a trip from or to this city needs: its route anchor, the flights by tier and the line.
void WireTrips(Node& airport, AirPort& component, int number) {
    component.cityT = airport.CreateChild("RouteAnchor");
    component.planesArray = {""};
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) component.planesArray.push_back(FlightTemplate::Path(tier));
    component.linePrefab = FlightTemplate::kLinePath;
    component.planeTypeSave = "planetype" + std::to_string(number);
    component.cityVectorIcon = "circle";
    component.cityIcon = airport.Child(0);
}

engine::MeshRenderer& AddMesh(Node& node, std::shared_ptr<engine::Mesh> mesh, engine::Material material) {
    return node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>(std::move(material)));
}

// Every layer shares one unit sphere, scaled to its radius.
Node& BuildLook(Node& globe, const content::GlobeLook& look, float radius, const std::shared_ptr<engine::Mesh>& sphere) {
    Node& node = globe.CreateChild(std::string("Earth-") + look.name);
    node.SetLocalScale(Vec3(radius));
    AddMesh(node, sphere, engine::Material(look.name, look.color, look.kind, look.texture));
    return node;
}

// An airport node: child 0 the city icon, child 1 the parking slot, child 2 the holder of the
// name label, child 3 the marker whose rotation looks down on the city from outside; then the
// information panel, the VIP customer and the route anchor.
Node& BuildAirport(Node& parent, const content::City& city, int number, std::shared_ptr<engine::Mesh> iconMesh,
                   std::shared_ptr<engine::Material> iconMaterial) {
    const float r = content::WorldCities::kGlobeRadius;
    const Vec3 ground = engine::MeshBuilder::SpherePoint(city.latitude, city.longitude, r);
    Node& airport = parent.CreateChild(city.name);
    airport.SetLocalPosition(ground);
    airport.SetLocalRotation(engine::FromToRotation(engine::kUp, ground / r));
    airport.SetLocalScale(Vec3(0.0f));  // grows in when the city unlocks

    Node& icon = airport.CreateChild("CityIcon");
    icon.SetLocalPosition({0.0f, kIconHeight, 0.0f});
    icon.AddComponent<engine::MeshRenderer>(std::move(iconMesh), std::move(iconMaterial));
    airport.CreateChild("Slot").SetLocalPosition({0.0f, kSlotHeight, 0.0f});
    Node& holder = airport.CreateChild("Label");
    holder.SetLocalPosition({0.0f, kLabelHeight, 0.0f});
    engine::Text& name = holder.CreateChild("Name").AddComponent<engine::Text>();
    name.SetText(city.name);
    Node& point = airport.CreateChild("Point");
    point.SetRotation(engine::LookRotation(-airport.Position() / r, engine::kUp));

    AirPort& component = airport.AddComponent<AirPort>();
    component.airportsNumber = number;
    component.cityName = name;
    component.point = point;
    component.cityPanelIcon = city.badge;
    component.cityPanelVec = city.picture;
    BuildInformation(airport, component);
    BuildVipCustomer(airport, component);
    WireTrips(airport, component, number);
    airport.SetActive(false);  // locked until the world unlocks it
    return airport;
}

// Far behind the globe's edge, drawn as opaque meshes so that the globe hides them whatever look it wears.
Node& BuildSpinner(Node& sky, const char* name, Vec3 direction, float size, engine::Color color) {
    Node& node = sky.CreateChild(name);
    node.SetLocalPosition(engine::Normalize(direction) * kSkyDistance);
    node.SetLocalRotation(engine::LookRotation(direction, engine::kUp));  // the quad faces back toward the globe
    AddMesh(node, engine::MeshBuilder::Quad({size, size}), engine::Material(name, color, engine::MaterialKind::Unlit));
    return node;
}

}  // namespace

GlobeNodes GlobeBuilder::Build(engine::Scene& scene, std::span<const content::City> cities) {
    GlobeNodes nodes;
    Node& globe = BuildGlobe(scene, nodes);
    BuildAirports(globe, cities, nodes);
    nodes.camera = BuildCamera(scene, globe);
    BuildSky(scene);
    return nodes;
}

// Turned so that the first cities face the camera, which starts behind the globe's -Z side.
Node& GlobeBuilder::BuildGlobe(engine::Scene& scene, GlobeNodes& nodes) {
    Node& globe = scene.CreateNode("Globe");
    globe.SetRotation(engine::AngleAxis(-content::WorldCities::kFacingLatitude, engine::kRight) *
                      engine::AngleAxis(content::WorldCities::kFacingLongitude, engine::kUp));
    const float r = content::WorldCities::kGlobeRadius;
    const std::shared_ptr<engine::Mesh> sphere = engine::MeshBuilder::Sphere(kSphereRings, kSphereSegments, 1.0f);
    nodes.earth = BuildLook(globe, content::GlobeLooks::First(), r, sphere);
    float layer = r;
    for (const content::GlobeLook& look : content::GlobeLooks::Areas()) {
        layer += content::GlobeLooks::kLayerGap;
        nodes.earths.emplace_back(BuildLook(globe, look, layer, sphere));
    }
    return globe;
}

void GlobeBuilder::BuildAirports(Node& globe, std::span<const content::City> cities, GlobeNodes& nodes) {
    Node& airports = globe.CreateChild("Airports");
    const auto iconMesh = engine::MeshBuilder::Cylinder(0.07f, 0.04f, 16);
    const auto iconMaterial = std::make_shared<engine::Material>("city-icon", palette::kGold, engine::MaterialKind::Unlit);
    int number = 1;
    for (const content::City& city : cities) {
        Node& airport = BuildAirport(airports, city, number++, iconMesh, iconMaterial);
        nodes.airports.emplace_back(airport);
        nodes.informations.emplace_back(airport.GetComponent<AirPort>()->information.Get());
    }
}

Node& GlobeBuilder::BuildCamera(engine::Scene& scene, Node& globe) {
    Node& rig = scene.CreateNode("CameraRig");
    Node& node = rig.CreateChild("Camera");
    node.SetLocalPosition({0.0f, 0.0f, SphereRotater::kOrbitDistance});
    engine::Camera& camera = node.AddComponent<engine::Camera>();
    camera.fieldOfView = kCameraFieldOfView;
    camera.backgroundColor = palette::kNight;
    camera.cullingMask = layers::kWorldMask;
    camera.taggedMain = true;
    CameraManager& manager = node.AddComponent<CameraManager>();
    manager.positionTargets = {globe};
    manager.xDistance = SphereRotater::kOrbitDistance;
    manager.rotationSmooth = 6.0f;
    manager.positionSmooth = 0.15f;
    scene.CreateNode("GlobeControls").AddComponent<SphereRotater>();
    return node;
}

// Decoration: a light from the upper left, a spinning sun just past the globe's upper-left edge as
// the camera first sees it, and stars all round.
void GlobeBuilder::BuildSky(engine::Scene& scene) {
    Node& light = scene.CreateNode("Light");
    light.SetRotation(engine::Euler(35.0f, 25.0f, 0.0f));
    engine::Light& sun = light.AddComponent<engine::Light>();
    sun.intensity = 1.1f;
    sun.cullingMask = layers::kWorldMask;

    Node& sky = scene.CreateNode("Sky");
    BuildSpinner(sky, "Sun", {-0.2f, 0.45f, 1.0f}, 4.0f, palette::kGold).AddComponent<RotatorSun>();
    const struct {
        const char* name;
        Vec3 direction;
        bool side;
    } stars[] = {{"Star-1", {0.25f, 0.5f, 1.0f}, true},   {"Star-2", {-0.3f, -0.5f, 1.0f}, false},
                 {"Star-3", {0.3f, -0.45f, 1.0f}, true},   {"Star-4", {1.0f, 0.6f, 0.2f}, false},
                 {"Star-5", {-1.0f, 0.3f, -0.4f}, true},   {"Star-6", {0.2f, 1.0f, -0.6f}, false},
                 {"Star-7", {-0.4f, -1.0f, -0.3f}, true},  {"Star-8", {0.6f, -0.2f, -1.0f}, false}};
    for (const auto& s : stars)
        BuildSpinner(sky, s.name, s.direction, 1.2f, engine::Color::White()).AddComponent<star>().side = s.side;
}

}  // namespace skyroutes
