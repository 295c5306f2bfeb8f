// GlobeBuilder: every place and size here is in world units; the globe sits at the origin.
#include "app/scenes/GlobeBuilder.h"

#include <memory>
#include <string>

#include "app/content/GlobeLooks.h"
#include "app/content/WorldCities.h"
#include "app/scenes/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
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

engine::MeshRenderer& AddMesh(Node& node, std::shared_ptr<engine::Mesh> mesh, engine::Material material) {
    return node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>(std::move(material)));
}

Node& BuildLook(Node& globe, const content::GlobeLook& look, float radius) {
    Node& node = globe.CreateChild(std::string("Earth-") + look.name);
    AddMesh(node, engine::MeshBuilder::Sphere(kSphereRings, kSphereSegments, radius),
            engine::Material(look.name, look.color, look.kind, look.texture));
    return node;
}

// An airport node: child 0 the city icon, child 1 the parking slot, child 2 the holder of the
// name label, child 3 the marker whose rotation looks down on the city from outside.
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
    airport.SetActive(false);  // locked until the world unlocks it
    return airport;
}

void BuildStar(Node& sky, const char* name, Vec3 at, float size, bool side) {
    Node& node = sky.CreateChild(name);
    node.SetLocalPosition(at);
    engine::SpriteRenderer& sprite = node.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "rounded";
    sprite.color = palette::kGold;
    sprite.size = {size, size};
    node.AddComponent<star>().side = side;
}

}  // namespace

GlobeNodes GlobeBuilder::Build(engine::Scene& scene) {
    GlobeNodes nodes;
    Node& globe = BuildGlobe(scene, nodes);
    BuildAirports(globe, nodes);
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
    nodes.earth = BuildLook(globe, content::GlobeLooks::First(), r);
    float layer = r;
    for (const content::GlobeLook& look : content::GlobeLooks::Areas()) {
        layer += content::GlobeLooks::kLayerGap;
        nodes.earths.emplace_back(BuildLook(globe, look, layer));
    }
    return globe;
}

void GlobeBuilder::BuildAirports(Node& globe, GlobeNodes& nodes) {
    Node& airports = globe.CreateChild("Airports");
    const auto iconMesh = engine::MeshBuilder::Cylinder(0.07f, 0.04f, 16);
    const auto iconMaterial = std::make_shared<engine::Material>("city-icon", palette::kGold, engine::MaterialKind::Unlit);
    int number = 1;
    for (const content::City& city : content::WorldCities::All())
        nodes.airports.emplace_back(BuildAirport(airports, city, number++, iconMesh, iconMaterial));
}

Node& GlobeBuilder::BuildCamera(engine::Scene& scene, Node& globe) {
    Node& rig = scene.CreateNode("CameraRig");
    Node& node = rig.CreateChild("Camera");
    node.SetLocalPosition({0.0f, 0.0f, SphereRotater::kOrbitDistance});
    engine::Camera& camera = node.AddComponent<engine::Camera>();
    camera.fieldOfView = kCameraFieldOfView;
    camera.backgroundColor = palette::kNight;
    camera.taggedMain = true;
    CameraManager& manager = node.AddComponent<CameraManager>();
    manager.positionTargets = {globe};
    manager.xDistance = SphereRotater::kOrbitDistance;
    manager.rotationSmooth = 6.0f;
    manager.positionSmooth = 0.15f;
    scene.CreateNode("GlobeControls").AddComponent<SphereRotater>();
    return node;
}

// Decoration: a light from the upper left, a spinning sun far behind the globe and a few stars.
void GlobeBuilder::BuildSky(engine::Scene& scene) {
    Node& sun = scene.CreateNode("Sun");
    sun.SetRotation(engine::Euler(35.0f, 25.0f, 0.0f));
    sun.AddComponent<engine::Light>().intensity = 1.1f;
    Node& disc = sun.CreateChild("SunDisc");
    disc.SetPosition({-16.0f, 11.0f, 30.0f});
    disc.SetRotation(engine::kIdentity);
    engine::SpriteRenderer& glow = disc.AddComponent<engine::SpriteRenderer>();
    glow.sprite = "rounded";
    glow.color = palette::kGold;
    glow.size = {4.0f, 4.0f};
    disc.AddComponent<RotatorSun>();

    Node& sky = scene.CreateNode("Stars");
    BuildStar(sky, "Star-1", {9.0f, 12.0f, 26.0f}, 0.7f, true);
    BuildStar(sky, "Star-2", {-11.0f, -9.0f, 24.0f}, 0.5f, false);
    BuildStar(sky, "Star-3", {13.0f, -13.0f, 28.0f}, 0.6f, true);
    BuildStar(sky, "Star-4", {-6.0f, 16.0f, 30.0f}, 0.4f, false);
}

}  // namespace skyroutes
