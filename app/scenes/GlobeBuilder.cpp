// GlobeBuilder: every place and size here is in world units; the globe sits at the origin.
#include "app/scenes/GlobeBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/content/GlobeLooks.h"
#include "app/content/WorldCities.h"
#include "app/scenes/GlobeOverlay.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/SceneLayers.h"
#include "app/templates/CityPictures.h"
#include "app/templates/FlightTemplate.h"
#include "app/templates/GlobePictures.h"
#include "app/templates/PlaneModelTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/HorizonShrink.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWidthFitter.h"
#include "game/flights/AirPort.h"
#include "game/flights/InformationPlacement.h"
#include "game/world/CameraManager.h"
#include "game/world/CityPulse.h"
#include "game/world/RotatorSun.h"
#include "game/world/SphereRotater.h"
#include "game/world/star.h"

namespace skyroutes {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kIconHeight = 0.06f;   // the city icon stands this far above the ground
constexpr float kSlotHeight = 0.1f;
// A parked plane stands this far south of its pin, below it as the globe faces the player, so the
// pin's head never hides it and the name beside the pin stays clear.
constexpr float kSlotSouth = 0.11f;
constexpr int kSphereRings = 48;
constexpr int kSphereSegments = 96;
constexpr float kSkyDistance = 40.0f;
constexpr int kSpinnerRings = 8;
constexpr int kSpinnerSegments = 16;
// The sun stands clear of the globe's outline as the camera first sees it (the globe fills some 25
// degrees about the view's middle, the sun with its rays about 3 more), so the globe never cuts it
// into a flat gold disc that reads as a coin left on the screen.
constexpr Vec3 kSunDirection{-0.5f, 0.67f, 1.0f};
constexpr float kSunRadius = 1.5f;
constexpr int kSunRays = 10;
constexpr float kSunRayRadius = 0.32f;  // at its base
constexpr float kSunRayLength = 1.5f;
constexpr float kSunRayGap = 0.3f;      // between the core and a ray's base
constexpr float kStarRadius = 0.12f;  // a few pixels across: a point of light, not a shape

// The pin: a gold head on a dark needle standing on the ground, its head framed by a dark shell.
constexpr float kHeadRadius = 0.05f;
constexpr float kHeadHeight = 0.14f;  // above the ground
constexpr float kNeedleRadius = 0.012f;
constexpr float kOutlineScale = 1.35f;
constexpr float kRippleRadius = 0.07f;
constexpr float kRippleThickness = 0.004f;
constexpr float kPinClearance = kHeadRadius * kOutlineScale;
// Facing cosines (0 on the horizon) at which the pins and the overlays over them are gone: the
// overlays go first, so no name is ever left beside a pin that has shrunk into the ground, and
// both are gone while their ground still faces the camera, before they could hang in the sky.
constexpr float kPinHiddenAt = 0.08f;
constexpr float kOverlayHiddenAt = 0.15f;

// The overlays, in units of the 1080x1920 reference canvas.
constexpr float kNameSize = 36.0f;
constexpr Vec2 kNameOffset{36.0f, 0.0f};  // right of the pin, clear of a VIP badge
constexpr float kOutlineDistance = 2.5f;
constexpr Vec2 kInformationSize{220.0f, 100.0f};
constexpr Vec2 kInformationOffset{0.0f, 20.0f};  // above the pin until a leg's start is known, then away from it
constexpr float kCoinSize = 44.0f;
constexpr float kVipBadgeSize = 76.0f;
// The VIP tag under the star: the word at its left, the countdown at its right.
constexpr Vec2 kVipTagSize{240.0f, 56.0f};
constexpr float kVipTagGap = 4.0f;
constexpr float kVipCountdownWidth = 120.0f;
constexpr Vec2 kVipTagOffset{0.0f, -(kVipBadgeSize * 0.5f + kVipTagGap)};  // its top edge, the star's foot
constexpr float kVipWordX = -kVipTagSize.x * 0.5f + kVipCountdownWidth * 0.5f - 4.0f;
constexpr Vec2 kCountdownOffset{kVipTagSize.x * 0.5f - kVipCountdownWidth * 0.5f - 4.0f,
                                kVipTagOffset.y - kVipTagSize.y * 0.5f};
constexpr float kBorder = 2.0f;

std::shared_ptr<engine::Material> Unlit(const char* name, engine::Color color) {
    return std::make_shared<engine::Material>(name, color, engine::MaterialKind::Unlit);
}

// The meshes and materials every city's pin shares.
struct PinParts {
    std::shared_ptr<engine::Mesh> head = engine::MeshBuilder::Sphere(8, 16, kHeadRadius);
    std::shared_ptr<engine::Mesh> shell = engine::MeshBuilder::InsideOut(*head);
    std::shared_ptr<engine::Mesh> needle = engine::MeshBuilder::Cone(kNeedleRadius, kHeadHeight, 8);
    std::shared_ptr<engine::Mesh> ripple = engine::MeshBuilder::Cylinder(kRippleRadius, kRippleThickness, 32);
    std::shared_ptr<engine::Material> gold = Unlit("city-pin", palette::kGold);
    std::shared_ptr<engine::Material> outline = Unlit("city-pin-outline", palette::kNight);
    std::shared_ptr<engine::Material> glow =
        std::make_shared<engine::Material>("city-pulse", palette::kGold, engine::MaterialKind::Transparent);
};

engine::MeshRenderer& AddMesh(Node& node, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    return node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Standing on the globe at the origin, it shrinks away as it nears the horizon.
void ShrinksAtHorizon(Node& node) {
    engine::HorizonShrink& shrink = node.AddComponent<engine::HorizonShrink>();
    shrink.centre = Vec3(0.0f);
    shrink.hiddenAt = kPinHiddenAt;
}

// The city icon (child 0 of the airport) keeps its place, where distances are measured to; the pin
// under it reaches down to the ground, and the ripple of its pulse lies on the ground.
Node& BuildPin(Node& airport, Node& icon, const PinParts& parts) {
    Node& pin = icon.CreateChild("Pin");
    Node& head = pin.CreateChild("Head");
    head.SetLocalPosition({0.0f, kHeadHeight - kIconHeight, 0.0f});
    AddMesh(head, parts.head, parts.gold);
    ShrinksAtHorizon(head);
    Node& rim = head.CreateChild("Outline");
    rim.SetLocalScale(Vec3(kOutlineScale));
    AddMesh(rim, parts.shell, parts.outline);
    Node& needle = pin.CreateChild("Needle");
    needle.SetLocalPosition({0.0f, kHeadHeight * 0.5f - kIconHeight, 0.0f});
    needle.SetLocalRotation(engine::AngleAxis(180.0f, engine::kRight));  // its point on the ground
    AddMesh(needle, parts.needle, parts.outline);
    ShrinksAtHorizon(needle);
    Node& ripple = icon.CreateChild("Ripple");
    ripple.SetLocalPosition({0.0f, kRippleThickness - kIconHeight, 0.0f});
    ripple.SetActive(false);
    CityPulse& pulse = pin.AddComponent<CityPulse>();
    pulse.city = airport;
    pulse.pin = pin;
    pulse.ripple = AddMesh(ripple, parts.ripple, parts.glow);
    return head;
}

// A canvas of its own for one overlay of the city, so the overlay can live in the city's tree
// (where the airport shows and hides it) and still draw with the UI.
Node& AddOverlayCanvas(Node& airport, const char* name, int sortOrder) {
    Node& node = airport.CreateChild(name);
    engine::Canvas& canvas = node.AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.referenceTurnsWithScreen = true;  // names and badges keep a phone's size on a landscape screen, as the HUD does
    return node;
}

engine::ScreenAnchor& Anchor(Node& node, Node& head, engine::Vec2 offset, int priority) {
    node.AddComponent<engine::CanvasGroup>();
    engine::ScreenAnchor& anchor = node.AddComponent<engine::ScreenAnchor>();
    anchor.target = head;
    anchor.horizon = Vec3(0.0f);  // the globe's centre
    anchor.horizonMargin = kOverlayHiddenAt;
    anchor.offset = offset;
    anchor.pivotFollowsOffset = true;  // each overlay lies wholly on its side of the pin
    anchor.priority = priority;
    return anchor;
}

engine::Text& AddOverlayText(Node& node, std::string text, float fontSize, engine::TextAnchor alignment, engine::Color color) {
    engine::Text& label = kit::AddText(node, std::move(text), fontSize, alignment, color);
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

// Text over the globe itself, dark-edged so it reads over ice and desert as over the ocean.
engine::Text& Outlined(engine::Text& text) {
    engine::Outline& outline = text.GetNode().AddComponent<engine::Outline>();
    outline.effectColor = palette::kNight;
    outline.distance = kOutlineDistance;
    return text;
}

engine::Image& AddOverlayImage(Node& node, engine::Color color, std::string sprite) {
    engine::Image& image = kit::AddImage(node, color, std::move(sprite));
    image.raycastTarget = false;
    return image;
}

// The city's name right of its pin, as wide as the name. Where that place is taken it tries the
// pin's left, then above and below, keeping well clear of other pins there so it never reads as a
// neighbour's name; it hides only where no side is free.
engine::Text& BuildName(Node& airport, Node& head, const content::City& city, int number) {
    Node& holder = AddOverlayCanvas(airport, "Label", overlay::kNameOrder);
    Node& node = kit::UiNode(holder, "Name", {0.0f, 0.0f}, {0.0f, kNameSize * 1.4f}, {0.0f, 0.0f});
    engine::Text& name = Outlined(AddOverlayText(node, city.name, kNameSize, engine::TextAnchor::MiddleLeft, palette::kText));
    node.AddComponent<engine::TextWidthFitter>();
    engine::ScreenAnchor& anchor = Anchor(node, head, kNameOffset, overlay::kNamePriority + number);
    anchor.clearance = kPinClearance;
    anchor.staysOnScreen = true;
    anchor.triesOtherSides = true;
    return name;
}

// Beside the pin while legs are priced, away from the leg's start: the distance, and what the leg
// pays beside a coin, on a bordered night plate.
void BuildInformation(Node& airport, Node& head, AirPort& component) {
    Node& panel = AddOverlayCanvas(airport, "Information", overlay::kInformationOrder);
    Node& plate = kit::UiNode(panel, "Plate", {0.0f, 0.0f}, kInformationSize, {0.0f, 0.0f});
    AddOverlayImage(plate, palette::kLine, "rounded");
    AddOverlayImage(kit::Stretch(plate, "Body", kBorder), palette::kNight, "rounded");
    engine::ScreenAnchor& anchor = Anchor(plate, head, kInformationOffset, overlay::kInformationPriority + component.airportsNumber);
    anchor.clearance = kPinClearance;
    anchor.flipsAtScreenEdge = true;
    anchor.staysOnScreen = true;
    InformationPlacement& placement = plate.AddComponent<InformationPlacement>();
    placement.airport = component;
    placement.anchor = anchor;
    const float row = kInformationSize.y / 4.0f;
    component.distanceText = AddOverlayText(kit::UiNode(plate, "Distance", {0.0f, row}, {kInformationSize.x, row * 2.0f}),
                                            "", kNameSize, engine::TextAnchor::MiddleCenter, palette::kText);
    Node& coin = kit::UiNode(plate, "Coin", {-kInformationSize.x * 0.5f + 24.0f + kCoinSize * 0.5f, -row}, Vec2(kCoinSize));
    AddOverlayImage(coin, palette::kGold, "circle");
    AddOverlayText(kit::Stretch(coin, "Sign"), "$", kNameSize, engine::TextAnchor::MiddleCenter, palette::kNight);
    Node& price = kit::UiNode(plate, "Price", {kCoinSize * 0.5f + 8.0f, -row}, {kInformationSize.x - kCoinSize - 56.0f, row * 2.0f});
    component.moneyText = AddOverlayText(price, "", kNameSize, engine::TextAnchor::MiddleLeft, palette::kGold);
    panel.SetActive(false);
    component.information = panel;
}

// On the pin while a VIP customer waits: the star badge and, under it, a VIP tag that says what it
// is, on which the countdown (child 1) reads beside the word until a plane takes the customer. Each
// keeps its own place, so other overlays keep off them and a name still fits beside the star; they
// never give way, and nothing of lower priority shows over them, but as parts of one mark they hide
// together where any of them would run under the HUD, never drawn cut by it.
void BuildVipCustomer(Node& airport, Node& head, AirPort& component) {
    Node& marker = AddOverlayCanvas(airport, "VipCustomer", overlay::kVipOrder);
    const int priority = overlay::kVipPriority + component.airportsNumber;
    Node& badge = kit::UiNode(marker, "Badge", {0.0f, 0.0f}, Vec2(kVipBadgeSize), {0.0f, 0.0f});
    AddOverlayImage(badge, engine::Color::White(), GlobePictures::kVipStar);
    const auto part = [&marker](engine::ScreenAnchor& anchor) {
        anchor.givesWay = false;
        anchor.partOf = marker;
    };
    part(Anchor(badge, head, {0.0f, 0.0f}, priority));
    Node& tag = kit::UiNode(badge, "Tag", {0.0f, 0.0f}, kVipTagSize, {0.0f, 0.0f});
    AddOverlayImage(tag, palette::kVip, "rounded");
    part(Anchor(tag, head, kVipTagOffset, priority));
    AddOverlayText(kit::UiNode(tag, "Word", {kVipWordX, 0.0f}, {kVipCountdownWidth, kVipTagSize.y}), "VIP", kNameSize,
                   engine::TextAnchor::MiddleCenter, palette::kNight);
    Node& countdown = kit::UiNode(marker, "Countdown", {0.0f, 0.0f}, {kVipCountdownWidth, kVipTagSize.y}, {0.0f, 0.0f});
    AddOverlayText(countdown, "", kNameSize, engine::TextAnchor::MiddleCenter, palette::kNight);
    engine::ScreenAnchor& timer = Anchor(countdown, head, kCountdownOffset, priority);
    part(timer);
    timer.pivotFollowsOffset = false;  // its middle on the tag, right of the word
    countdown.Rect()->pivot = Vec2(0.5f);
    countdown.SetActive(false);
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
    component.cityVectorIcon = CityPictures::IconName(number);
    component.cityIcon = airport.Child(0);
}

// Every layer shares one unit sphere, scaled to its radius.
Node& BuildLook(Node& globe, const content::GlobeLook& look, float radius, const std::shared_ptr<engine::Mesh>& sphere) {
    Node& node = globe.CreateChild(std::string("Earth-") + look.name);
    node.SetLocalScale(Vec3(radius));
    // Still while the globe and the camera are: its picture is kept from frame to frame.
    AddMesh(node, sphere, std::make_shared<engine::Material>(look.name, look.color, look.kind, look.texture)).backdrop = true;
    return node;
}

// An airport node: child 0 the city icon with its pin, child 1 the parking slot, child 2 the
// canvas of the name label, child 3 the marker whose rotation looks down on the city from outside;
// then the information panel, the VIP customer and the route anchor.
Node& BuildAirport(Node& parent, const content::City& city, int number, const PinParts& pins) {
    const float r = content::WorldCities::kGlobeRadius;
    const Vec3 ground = engine::MeshBuilder::SpherePoint(city.latitude, city.longitude, r);
    Node& airport = parent.CreateChild(city.name);
    airport.SetLocalPosition(ground);
    const engine::Quat upright = engine::FromToRotation(engine::kUp, ground / r);
    airport.SetLocalRotation(upright);
    airport.SetLocalScale(Vec3(0.0f));  // grows in when the city unlocks

    Node& icon = airport.CreateChild("CityIcon");
    icon.SetLocalPosition({0.0f, kIconHeight, 0.0f});
    Node& head = BuildPin(airport, icon, pins);
    const Vec3 south = engine::Normalize(engine::MeshBuilder::SpherePoint(city.latitude - 1.0f, city.longitude, r) - ground);
    airport.CreateChild("Slot").SetLocalPosition(Vec3(0.0f, kSlotHeight, 0.0f) + kSlotSouth * (engine::Inverse(upright) * south));
    engine::Text& name = BuildName(airport, head, city, number);
    Node& point = airport.CreateChild("Point");
    point.SetRotation(engine::LookRotation(-airport.Position() / r, engine::kUp));

    AirPort& component = airport.AddComponent<AirPort>();
    component.airportsNumber = number;
    component.cityName = name;
    component.point = point;
    component.cityPanelIcon = CityPictures::GlobeName(number);
    component.cityPanelVec = CityPictures::PlateName(number);
    BuildInformation(airport, head, component);
    BuildVipCustomer(airport, head, component);
    WireTrips(airport, component, number);
    airport.SetActive(false);  // locked until the world unlocks it
    return airport;
}

// Far behind the globe's edge, drawn as opaque meshes so that the globe hides them whatever look it
// wears; round, so a spinner looks the same at every turn (a spinning quad would flash as a square).
Node& BuildSpinner(Node& sky, const char* name, Vec3 direction, float radius, engine::Color color) {
    Node& node = sky.CreateChild(name);
    node.SetLocalPosition(engine::Normalize(direction) * kSkyDistance);
    node.SetLocalRotation(engine::LookRotation(direction, engine::kUp));
    AddMesh(node, engine::MeshBuilder::Sphere(kSpinnerRings, kSpinnerSegments, radius), Unlit(name, color));
    return node;
}

// A pale core ringed by rays in its own plane, which faces the globe's side of the sky, so its
// spin shows as the rays turn.
void BuildSun(Node& sky) {
    Node& sun = BuildSpinner(sky, "Sun", kSunDirection, kSunRadius, palette::kSunCore);
    sun.AddComponent<RotatorSun>();
    const std::shared_ptr<engine::Mesh> ray = engine::MeshBuilder::Cone(kSunRayRadius, kSunRayLength, 8);
    const std::shared_ptr<engine::Material> warm = Unlit("Sun-ray", palette::kSunRays);
    const float reach = kSunRadius + kSunRayGap + kSunRayLength * 0.5f;
    for (int i = 0; i < kSunRays; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(kSunRays);
        const float radians = glm::radians(degrees);
        Node& node = sun.CreateChild("Ray");
        node.SetLocalPosition({std::cos(radians) * reach, std::sin(radians) * reach, 0.0f});
        node.SetLocalRotation(engine::AngleAxis(degrees - 90.0f, engine::kForward));  // its point outward
        AddMesh(node, ray, warm);
    }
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
    const PinParts pins;
    int number = 1;
    for (const content::City& city : cities) {
        Node& airport = BuildAirport(airports, city, number++, pins);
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
    BuildSun(sky);
    const struct {
        const char* name;
        Vec3 direction;
        bool side;
    } stars[] = {{"Star-1", {0.25f, 0.5f, 1.0f}, true},   {"Star-2", {-0.3f, -0.5f, 1.0f}, false},
                 {"Star-3", {0.3f, -0.45f, 1.0f}, true},   {"Star-4", {1.0f, 0.6f, 0.2f}, false},
                 {"Star-5", {-1.0f, 0.3f, -0.4f}, true},   {"Star-6", {0.2f, 1.0f, -0.6f}, false},
                 {"Star-7", {-0.4f, -1.0f, -0.3f}, true},  {"Star-8", {0.6f, -0.2f, -1.0f}, false}};
    for (const auto& s : stars)
        BuildSpinner(sky, s.name, s.direction, kStarRadius, palette::kText).AddComponent<star>().side = s.side;
}

}  // namespace skyroutes
