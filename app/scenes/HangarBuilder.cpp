// HangarBuilder: the hangar's room, plane models, camera, lamp, panel and upgrade records.
//
// Every plane is shown as long as the room's reference length, its parts in its tier's shapes from
// PlaneMeshes. The camera keeps the turns the hangar gives it and is placed so that what it looks
// at sits in the upper half of the screen, above the rows of parts; on a landscape screen its lens
// shifts it into the left half, beside the rows, which stand on the right.
#include "app/scenes/HangarBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/SceneLayers.h"
#include "app/templates/PlaneMeshes.h"
#include "app/templates/PlaneModelTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ShownWhile.h"
#include "game/economy/MoneyLabel.h"
#include "game/economy/PilotAndHostes.h"
#include "game/economy/PlanesUpgrade.h"
#include "game/economy/ScriptableUpgrade.h"
#include "game/economy/UpgradeModel.h"
#include "game/flights/ItemPlane.h"

namespace skyroutes {

using engine::Color;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPlaneLength = 4.0f;  // every plane's length in the model, before the model's scale
constexpr float kFloorY = -0.2f;      // the room's floor, under the model at the room's origin
constexpr float kClearance = 0.03f;   // between the plane's lowest point and the floor, in the room
constexpr float kFieldOfView = 55.0f;
constexpr float kHomeDistance = 2.6f;
// The camera turns to show a part from its side but stays as far as at home and looks near the
// plane's middle, so the whole plane stays framed on every screen.
constexpr float kPartDistance = kHomeDistance;
constexpr float kTowardPart = 0.4f;  // of the way from the plane's middle to the part
// How far above the middle of the screen the camera's subject shows, as a share of half the
// screen's height: the middle of the space between the rows of parts and the plane's name.
constexpr float kSubjectRaise = 0.24f;
constexpr int kStaffFigures = 9;
// Landscape: the middle of the left column (the plane, its name and the arrows), in canvas units,
// and the camera's subject shown there (in fractions of the screen), a little under its middle.
constexpr float kLandscapeLeftX = -510.0f;
constexpr engine::Vec2 kLandscapeLens{kLandscapeLeftX / 1920.0f, (-kSubjectRaise - 0.06f) / 2.0f};
constexpr float kLandscapeRowsX = 440.0f;  // the middle of the rows on the right

std::shared_ptr<engine::Material> Paint(const std::string& name, Color color,
                                        engine::MaterialKind kind = engine::MaterialKind::Lit) {
    return std::make_shared<engine::Material>(name, color, kind);
}

Node& AddPart(Node& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> paint, Vec3 at = Vec3(0.0f)) {
    Node& part = parent.CreateChild(name);
    part.SetLocalPosition(at);
    part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(paint));
    return part;
}

// A tint close to white that steps with the level: the part's own paint carries its look, the
// tint gives each model a material of its own for the purchase's glow.
Color Step(int index, int count) {
    const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    return Color(1.0f, 1.0f - 0.06f * t, 1.0f - 0.14f * t);
}

void AddParts(Node& parent, std::vector<Ref<Node>>& list, const char* name, int count,
              const std::function<Node&(Node&, const std::string&, int)>& make) {
    Node& group = parent.CreateChild(std::string(name) + "s");
    for (int i = 0; i < count; ++i) {
        Node& part = make(group, name + std::to_string(i + 1), i);
        part.SetActive(false);
        list.emplace_back(part);
    }
}

void PutOnHangarLayer(Node& node) {
    std::vector<engine::Renderer*> renderers;
    node.GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) renderer->layer = layers::kHangar;
}

// Where the camera stands, turned by the hangar's pitch and `yaw`, to show `subject` from
// `distance` in the upper half of the screen.
Vec3 CameraPoint(Vec3 subject, float yaw, float distance, float fieldOfView) {
    const engine::Quat turn = engine::Euler(HangarManager::kHomeEuler.x, yaw, 0.0f);
    const float rise = kSubjectRaise * distance * std::tan(0.5f * fieldOfView * engine::kDeg2Rad);
    return subject - turn * engine::kForward * distance - turn * engine::kUp * rise;
}

// A member of the crew, standing on its origin: a body narrowing to the shoulders, a head and a cap.
std::shared_ptr<engine::Mesh> StaffFigure(Color uniform, Color cap) {
    const engine::LoftSection body[] = {{0.0f, {0.16f, 0.1f}}, {0.55f, {0.13f, 0.08f}}, {0.7f, {0.0f, 0.0f}}};
    const engine::LoftSection head[] = {
        {0.62f, {0.0f, 0.0f}}, {0.7f, {0.09f, 0.09f}}, {0.84f, {0.09f, 0.09f}}, {0.92f, {0.0f, 0.0f}}};
    const engine::LoftSection brim[] = {{0.86f, {0.1f, 0.1f}}, {0.93f, {0.08f, 0.08f}}};
    // Lofts run along Z; the figure stands along Y.
    const engine::Mat4 standing = engine::TRS(Vec3(0.0f), engine::AngleAxis(-90.0f, engine::kRight), Vec3(1.0f));
    const auto part = [&](std::span<const engine::LoftSection> sections, Color color) {
        auto mesh = engine::MeshBuilder::Loft(sections, 6);
        engine::MeshBuilder::PaintFaces(*mesh, [color](Vec3, Vec3) { return color; });
        return engine::MeshPart{mesh, standing};
    };
    const engine::MeshPart parts[] = {part(body, uniform), part(head, Color::Hex(0xE8C4A0)), part(brim, cap)};
    return engine::MeshBuilder::Combine(parts, "staff");
}

}  // namespace

// The crew's two looks, made once and shared by every plane of the hangar.
struct HangarMeshes {
    std::shared_ptr<engine::Mesh> pilot = StaffFigure(palette::kNight, palette::kGold);
    std::shared_ptr<engine::Mesh> attendant = StaffFigure(palette::kAirline, palette::kText);
};

namespace {


engine::Text& AddLabel(Node& parent, const char* name, Vec2 offset, Vec2 size, const char* text, float fontSize) {
    return kit::AddLabel(kit::UiNode(parent, name, offset, size), text, fontSize);
}

engine::Button& AddButton(Node& parent, const char* name, Vec2 offset, Vec2 size, const char* label,
                          engine::Color color = palette::kAirline, engine::Color labelColor = engine::Color::White()) {
    Node& node = kit::UiNode(parent, name, offset, size);
    kit::AddImage(node, color);
    kit::AddLabel(node, label, 40.0f, labelColor);
    if (*label) kit::GrowsWithText(node);
    return node.AddComponent<engine::Button>();
}

// A row's part at the chosen text sizes: 125 % and 150 % take three lines, the price out of reach
// on the last one under the buy button.
struct Placed {
    Vec2 at100, size100, at125, size125, at150, size150;
};
void Keep(Node& node, const Placed& place) {
    engine::ScalesWithText::On(node, engine::ScalesWithText::Axes::Neither)
        .SizeAt(1.25f, place.size125).SizeAt(1.5f, place.size150)
        .PositionAt(1.25f, place.at125).PositionAt(1.5f, place.at150);
}
constexpr Placed kCaption{{-330.0f, 24.0f}, {200.0f, 56.0f}, {-297.0f, 48.0f}, {265.0f, 66.0f}, {-265.0f, 60.0f}, {330.0f, 77.0f}};
constexpr Placed kLevel{{-115.0f, 24.0f}, {210.0f, 56.0f}, {-37.0f, 48.0f}, {245.0f, 66.0f}, {40.0f, 60.0f}, {280.0f, 77.0f}};
constexpr Placed kGain{{-215.0f, -27.0f}, {430.0f, 56.0f}, {-190.0f, 0.0f}, {480.0f, 56.0f}, {-165.0f, 0.0f}, {530.0f, 66.0f}};
constexpr Placed kBuy{{300.0f, 0.0f}, {240.0f, 90.0f}, {307.0f, 25.0f}, {255.0f, 100.0f}, {315.0f, 30.0f}, {270.0f, 120.0f}};
constexpr Placed kShortOf{{80.0f, 0.0f}, {170.0f, 100.0f}, {205.0f, -50.0f}, {460.0f, 56.0f}, {200.0f, -62.0f}, {500.0f, 66.0f}};

// A line of a row, left-aligned from `left` units right of the row's centre.
engine::Text& AddRowText(Node& row, const char* name, float left, float y, float width, std::string text, float fontSize,
                         engine::Color color) {
    engine::Text& label = kit::AddLabel(kit::UiNode(row, name, {left + width / 2.0f, y}, {width, 56.0f}), std::move(text),
                                        fontSize, color);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.minFontSize = kit::kSmallestText;
    return label;
}

// What one upgrade of a part adds to the plane.
std::string Gain(const char* figure, int step, const char* unit = "") {
    return std::string(figure) + " +" + std::to_string(step) + unit;
}

}  // namespace

HangarManager& HangarBuilder::Build(engine::Scene& scene, Node& canvas, GamePanel& panel, LevelContainer& world,
                                    int planes) {
    HangarManager& hangar = scene.CreateNode("HangarManager").AddComponent<HangarManager>();
    Node& room = scene.CreateNode("Hangar");
    room.SetPosition(Vec3(kRoomX, 0.0f, 0.0f));
    hangar.Hangar = room;
    hangar._gamePanel = panel.GetNode();
    BuildRoom(hangar, room, planes);
    BuildPanel(hangar, canvas, panel);
    // Entry 0 stays empty: records are numbered by plane from 1 up.
    world.Upgrade.assign(1, nullptr);
    for (int n = 1; n <= planes; ++n) world.Upgrade.push_back(std::make_shared<ScriptableUpgrade>());
    room.SetActive(false);
    return hangar;
}

void HangarBuilder::BuildRoom(HangarManager& hangar, Node& room, int planes) {
    BuildFloor(room);
    BuildCamera(hangar, room);
    Node& lamp = room.CreateChild("Lamp");
    lamp.SetRotation(engine::Euler(45.0f, -120.0f, 0.0f));  // over the camera's left shoulder
    lamp.AddComponent<engine::Light>().cullingMask = layers::kHangarMask;
    const auto point = [&room](const char* name, Vec3 subject, float yaw) -> Ref<Node> {
        Node& node = room.CreateChild(name);
        node.SetLocalPosition(CameraPoint(kTowardPart * subject, yaw, kPartDistance, kFieldOfView));
        return node;
    };
    const float yaw = HangarManager::kHomeEuler.y;
    hangar.wingsP = point("WingsPoint", {0.3f, 0.0f, -0.05f}, yaw);
    hangar.engineP = point("EnginePoint", {0.17f, -0.05f, 0.1f}, yaw);
    hangar.chairsP = point("ChairsPoint", {0.0f, 0.02f, 0.05f}, HangarManager::kChairsYaw);
    hangar.fuelP = point("FuelPoint", {0.0f, -0.06f, 0.0f}, yaw);
    hangar.staffP = point("StaffPoint", {0.0f, kFloorY + 0.08f, 0.62f}, yaw);
    // The shells tint the livery they show: near white, as the planes are.
    hangar.grayAlphaMat = Paint("shell-gray", Color(0.97f, 0.98f, 1.0f), engine::MaterialKind::Transparent);
    hangar.greenAlphaMat = Paint("shell-green", Color(0.95f, 1.0f, 0.96f), engine::MaterialKind::Transparent);
    hangar.purpleAlphaMat = Paint("shell-purple", Color(0.98f, 0.96f, 1.0f), engine::MaterialKind::Transparent);
    // The meshes and each plane's model are made when the hangar first shows that plane.
    hangar.Planes.assign(static_cast<std::size_t>(planes), Ref<UpgradeModel>());
    hangar.makeModel = [&hangar, &room, meshes = std::shared_ptr<HangarMeshes>()](int index,
                                                                                  int tier) mutable -> UpgradeModel& {
        if (!meshes) meshes = std::make_shared<HangarMeshes>();
        UpgradeModel& model = BuildModel(room, index, tier, *meshes);
        model.SetShell(hangar.grayAlphaMat);
        PutOnHangarLayer(model.GetNode());
        return model;
    };
    PutOnHangarLayer(room);
}

// A wide floor and a lighter platform the plane stands on, so that a white plane reads against it
// and the night behind it.
void HangarBuilder::BuildFloor(Node& room) {
    AddPart(room, "Floor", engine::MeshBuilder::Cylinder(12.0f, 0.04f, 64), Paint("hangar-floor", palette::kPanel),
            {0.0f, kFloorY - 0.03f, 0.0f});
    AddPart(room, "Platform", engine::MeshBuilder::Cylinder(0.8f, 0.04f, 48), Paint("hangar-platform", palette::kLine),
            {0.0f, kFloorY - 0.02f, 0.0f});
}

void HangarBuilder::BuildCamera(HangarManager& hangar, Node& room) {
    Node& cam = room.CreateChild("HangarCam");
    cam.SetLocalPosition(CameraPoint(Vec3(0.0f), HangarManager::kHomeEuler.y, kHomeDistance, kFieldOfView));
    cam.SetEulerAngles(HangarManager::kHomeEuler);
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    camera.depth = 1.0f;
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = palette::kNight;
    camera.cullingMask = layers::kHangarMask;
    camera.lensShiftLandscape = kLandscapeLens;
    // The celebration bursts where the camera's subject shows: small gold confetti drifting down.
    // Gold only: white sparks fading on the night read as grey spots left on the stage.
    const float rise = kSubjectRaise * kPartDistance * std::tan(0.5f * kFieldOfView * engine::kDeg2Rad);
    Node& node = cam.CreateChild("Confetti");
    node.SetLocalPosition({0.0f, rise, 0.9f * kPartDistance});
    engine::ParticleSystem& burst = node.AddComponent<engine::ParticleSystem>();
    burst.loop = false;
    burst.playOnAwake = false;
    burst.duration = 0.6f;
    burst.burstCount = 36;
    burst.rateOverTime = 0.0f;
    burst.startColor = palette::kGold;
    burst.startSize = 0.025f;
    burst.startSpeed = 0.9f;
    burst.startLifetime = 0.8f;
    burst.gravityModifier = 0.15f;
    burst.coneAngle = 180.0f;
    hangar._hangarCam = cam;
}

// Plane `index`, of `tier`: its body variants, the part models of its tier, a crew to line up in
// front of its nose, and its shadow on the floor, all in an airframe that makes it as long as
// every other plane and stands it on the floor.
UpgradeModel& HangarBuilder::BuildModel(Node& room, int index, int tier, const HangarMeshes& meshes) {
    Node& node = room.CreateChild("Plane" + std::to_string(index + 1));
    node.SetLocalScale(Vec3(HangarManager::kModelScale));
    UpgradeModel& model = node.AddComponent<UpgradeModel>();
    node.AddComponent<PlanesUpgrade>().indexPlane = index;
    const float length = PlaneMeshes::Length(tier);
    const float scale = kPlaneLength / length;
    const float lowest = PlaneMeshes::Whole(tier)->GetBounds().Min().y;
    const float standY = (kFloorY + kClearance) / HangarManager::kModelScale - scale * lowest;
    Node& airframe = node.CreateChild("Airframe");
    airframe.SetLocalScale(Vec3(scale));
    airframe.SetLocalPosition({0.0f, standY, 0.0f});
    BuildBodies(airframe, model, tier);
    const auto tierPart = [tier](std::shared_ptr<engine::Mesh> (*make)(int, int), int count) {
        return [tier, make, count](Node& group, const std::string& name, int i) -> Node& {
            return AddPart(group, name, make(tier, i), Paint(name, Step(i, count)));
        };
    };
    AddParts(airframe, model.Wings, "Wing", PlaneMeshes::kWingVariants,
             tierPart(PlaneMeshes::Wings, PlaneMeshes::kWingVariants));
    AddParts(airframe, model.Engines, "Engine", PlaneMeshes::kEngineVariants,
             tierPart(PlaneMeshes::Engines, PlaneMeshes::kEngineVariants));
    AddParts(airframe, model.Chairs, "Chair", PlaneMeshes::kSeatVariants,
             tierPart(PlaneMeshes::Seats, PlaneMeshes::kSeatVariants));
    AddParts(airframe, model.Fuels, "Fuel", PlaneMeshes::kFuelVariants,
             tierPart(PlaneMeshes::FuelTank, PlaneMeshes::kFuelVariants));
    const float floor = (kFloorY / HangarManager::kModelScale - standY) / scale;
    BuildCrew(airframe, model, length, floor, meshes);
    // The plane pressed flat onto the floor.
    Node& shadow = AddPart(airframe, "Shadow", PlaneMeshes::Whole(tier),
                           Paint("hangar-shadow", Color(0.0f, 0.0f, 0.0f, 0.35f), engine::MaterialKind::Transparent));
    shadow.SetLocalPosition({0.0f, floor + 0.002f * length, 0.0f});
    shadow.SetLocalScale({1.0f, 0.001f, 1.0f});
    return model;
}

// One body per tier, each made as long as the plane: a see-through shell (its fuselage) over a
// solid frame (fin, tailplane, cabin floor). The plane's own tier's shows.
void HangarBuilder::BuildBodies(Node& airframe, UpgradeModel& model, int tier) {
    const float length = PlaneMeshes::Length(tier);
    for (int variant = 1; variant <= 4; ++variant) {
        Node& body = airframe.CreateChild("Body" + std::to_string(variant));
        body.SetLocalScale(Vec3(length / PlaneMeshes::Length(variant)));
        Node& shell = AddPart(body, "Shell", PlaneMeshes::Fuselage(variant), nullptr);
        model.shells.emplace_back(*shell.GetComponent<engine::MeshRenderer>());
        AddPart(body, "Frame", PlaneMeshes::Frame(variant), Paint("hangar-frame", Color::White()));
        body.SetActive(variant == tier);
        model.bodys.emplace_back(body);
    }
}

// Nine of the crew in a row before the nose, standing at `floor` (in the airframe's units): the
// pilots in the middle, and each one hired after them beside the last, left and right in turn; their
// group is what the hangar shows and hides.
void HangarBuilder::BuildCrew(Node& airframe, UpgradeModel& model, float length, float floor, const HangarMeshes& meshes) {
    const float height = 0.17f * length;
    AddParts(airframe, model.Staffs, "Staff", kStaffFigures, [&](Node& group, const std::string& name, int i) -> Node& {
        const float place = (static_cast<float>(i / 2) + 0.5f) * (i % 2 == 0 ? -1.0f : 1.0f);
        const Vec3 at{place * 0.075f * length / height, 0.0f, 0.0f};
        Node& figure = AddPart(group, name, i < 2 ? meshes.pilot : meshes.attendant, Paint(name, Step(i, kStaffFigures)), at);
        figure.AddComponent<engine::Animator>();
        figure.AddComponent<PilotAndHostes>();
        return figure;
    });
    Node& crew = *model.StaffGroup();
    crew.SetLocalScale(Vec3(height));
    crew.SetLocalPosition({0.0f, floor, 0.62f * length});
    crew.SetActive(false);
}

// The hangar's panel is the game panel's upgrade panel: the HUD's upgrade button opens both, and the
// panel's back button closes both, the hangar first, so that the hangar's last tutorial step has
// ended the upgrade stage before the upgrade panel is asked to close. Where the hangar refuses to
// open (no plane yet), the upgrade panel still shows its back button.
void HangarBuilder::BuildPanel(HangarManager& hangar, Node& canvas, GamePanel& panel) {
    engine::Button& upgrade = *panel.upgradebutton->GetComponent<engine::Button>();
    kit::Bind(upgrade, "HangarManager.OpenHangar", hangar, &HangarManager::OpenHangar);
    kit::Bind(upgrade, "GamePanel.UpgradePanel", panel, &GamePanel::UpgradePanel);
    Node& ui = kit::Stretch(canvas, "HangarPanel");
    hangar._hangarPanel = ui;
    panel.upgradePanel = ui;
    panel.upgradeContent = kit::UiNode(ui, "Content", {0.0f, 0.0f}, {900.0f, 400.0f});
    BuildMoney(ui);
    // The screen's title under the money and the back button, then the plane shown and where it is
    // in the fleet.
    AddLabel(ui, "Title", {0.0f, 735.0f}, {500.0f, 90.0f}, "HANGAR", 64.0f).color = palette::kGold;
    hangar.PlaneNameText = AddLabel(ui, "PlaneName", {0.0f, 650.0f}, {600.0f, 80.0f}, "", 52.0f);
    hangar.PlaneNameText->minFontSize = kit::kSmallestText;  // a long name keeps clear of the back button
    // On one line: the tier of the plane shown, then where it is in the fleet.
    hangar.tierText = AddLabel(ui, "PlaneTier", {-160.0f, 575.0f}, {300.0f, 60.0f}, "", 40.0f);
    hangar.tierText->color = palette::kGold;
    hangar.tierText->alignment = engine::TextAnchor::MiddleRight;
    hangar.tierText->minFontSize = kit::kSmallestText;
    for (int tier = 1; tier <= PlaneModelTemplate::kTiers; ++tier) hangar.tierNames.emplace_back(PlaneModelTemplate::Tier(tier).name);
    hangar.PlaneText = AddLabel(ui, "PlaneCount", {160.0f, 575.0f}, {300.0f, 60.0f}, "1/1", 40.0f);
    hangar.PlaneText->color = palette::kMuted;
    hangar.PlaneText->alignment = engine::TextAnchor::MiddleLeft;
    kit::InLandscape(*ui.Find("Title"), {kLandscapeLeftX, 335.0f}, {500.0f, 90.0f});
    kit::InLandscape(*ui.Find("PlaneName"), {kLandscapeLeftX, 245.0f}, {600.0f, 80.0f});
    kit::InLandscape(*ui.Find("PlaneTier"), {kLandscapeLeftX - 160.0f, 170.0f}, {300.0f, 60.0f});
    kit::InLandscape(*ui.Find("PlaneCount"), {kLandscapeLeftX + 160.0f, 170.0f}, {300.0f, 60.0f});
    engine::Button& left = AddButton(ui, "Left", {-440.0f, 300.0f}, {120.0f, 120.0f}, "");
    kit::AddIcon(left.GetNode(), "Icon", icon::kLeft, icon::Role::Hud, palette::kText);
    kit::Bind(left, "HangarManager.LeftArrow", hangar, &HangarManager::LeftArrow);
    kit::InLandscape(left.GetNode(), {kLandscapeLeftX - 370.0f, -40.0f}, {120.0f, 120.0f});
    engine::Button& right = AddButton(ui, "Right", {440.0f, 300.0f}, {120.0f, 120.0f}, "");
    kit::AddIcon(right.GetNode(), "Icon", icon::kRight, icon::Role::Hud, palette::kText);
    kit::Bind(right, "HangarManager.RightArrow", hangar, &HangarManager::RightArrow);
    kit::InLandscape(right.GetNode(), {kLandscapeLeftX + 370.0f, -40.0f}, {120.0f, 120.0f});
    // With one plane there is nowhere for the arrows to go.
    engine::ShownWhile& arrows = ui.AddComponent<engine::ShownWhile>();
    arrows.condition = [ref = Ref<HangarManager>(hangar)] { return ref && ref->totalPlane > 1; };
    arrows.shown = {left.GetNode(), right.GetNode()};
    engine::Button& back = AddButton(ui, "Close", {420.0f, 820.0f}, {160.0f, 90.0f}, "BACK");
    // Landscape: under the plane, the rows taking the whole height on the right.
    kit::InLandscape(back.GetNode(), {kLandscapeLeftX, -455.0f}, {240.0f, 100.0f}, kit::anchor::kCentre);
    kit::Bind(back, "HangarManager.CloseHangar", hangar, &HangarManager::CloseHangar);
    kit::Bind(back, "GamePanel.UpgradePanelExit", panel, &GamePanel::UpgradePanelExit);
    panel.worldbutton = back.GetNode();
    BuildRows(hangar, ui, panel);
    ui.SetActive(false);
}

// The game panel and its counter are hidden while the hangar is open: the hangar shows the money
// in the same place and the same look.
void HangarBuilder::BuildMoney(Node& ui) {
    const kit::MoneyBox money = kit::AddMoneyBox(ui, "Money");
    money.box.AddComponent<MoneyLabel>().text = money.sum;
}

// Once a part is at its highest level its button, which the hangar leaves tappable, is covered by a
// flat mark that reads as done, not as a price.
void HangarBuilder::AddMaxedMark(engine::Button& buy, engine::Text& price) {
    Node& mark = kit::Stretch(buy.GetNode(), "Maxed");
    kit::AddImage(mark, palette::kPanel).raycastTarget = false;
    kit::AddIcon(mark, "Done", icon::kDone, icon::Role::Button, palette::kGold, {-50.0f, 0.0f});
    kit::AddText(kit::UiNode(mark, "Label", {30.0f, 0.0f}, {140.0f, 80.0f}), "MAX", 40.0f, engine::TextAnchor::MiddleCenter,
                 palette::kGold)
        .raycastTarget = false;
    engine::ShownWhile& maxed = buy.GetNode().AddComponent<engine::ShownWhile>();
    maxed.condition = [text = Ref<engine::Text>(price)] { return text && text->GetText() == HangarManager::kMaxCost; };
    maxed.shown = {mark};
}

// The five parts on an opaque sheet at the foot of the screen, the room above them. A row: the
// part and its level, what an upgrade adds, and the buy button with its price; a price out of
// reach dims the button and says so beside it.
void HangarBuilder::BuildRows(HangarManager& hangar, Node& ui, GamePanel& panel) {
    struct Row {
        const char* name;
        const char* caption;
        std::string gain;
        const char* handler;
        void (HangarManager::*buy)();
        Ref<engine::Button> HangarManager::*button;
        Ref<engine::Text> HangarManager::*power;
        Ref<engine::Text> HangarManager::*money;
    };
    const int speed = static_cast<int>(PlanesUpgrade::kSpeedStep);
    const int income = static_cast<int>(PlanesUpgrade::kIncomeStep);
    const Row rows[] = {
        {"Wings", "WINGS", Gain("SPEED", speed), "HangarManager.BuyWings", &HangarManager::BuyWings,
         &HangarManager::wingBuy, &HangarManager::wingPower, &HangarManager::wingMoney},
        {"Engine", "ENGINE", Gain("SPEED", speed), "HangarManager.BuyEngine", &HangarManager::BuyEngine,
         &HangarManager::engineBuy, &HangarManager::enginePower, &HangarManager::engineMoney},
        {"Chairs", "CHAIRS", Gain("INCOME", income), "HangarManager.BuyChairs", &HangarManager::BuyChairs,
         &HangarManager::chairBuy, &HangarManager::chairPower, &HangarManager::chairMoney},
        {"Fuel", "FUEL", Gain("RANGE", ItemPlane::kRangePerLevel, " KM"), "HangarManager.BuyFuel", &HangarManager::BuyFuel,
         &HangarManager::fuelBuy, &HangarManager::fuelPower, &HangarManager::fuelMoney},
        {"Staff", "STAFF", Gain("INCOME", income), "HangarManager.BuyStaff", &HangarManager::BuyStaff,
         &HangarManager::staffBuy, &HangarManager::staffPower, &HangarManager::staffMoney},
    };
    constexpr float kFirstRowY = -300.0f;
    constexpr float kRowStep = 120.0f;
    constexpr Vec2 kRowSize{900.0f, 110.0f};
    constexpr float kSheetHeight = 4.0f * kRowStep + kRowSize.y + 2.0f * kit::kPanelPadding;
    Node& sheet = kit::UiNode(ui, "Sheet", {0.0f, kFirstRowY - 2.0f * kRowStep},
                              {kRowSize.x + 2.0f * kit::kPanelPadding, kSheetHeight});
    kit::AddPanelLook(sheet);
    // At larger text sizes the rows take three lines and the sheet rises to hold them.
    constexpr float kRowStep125 = 175.0f;
    constexpr float kRowStep150 = 210.0f;
    constexpr float kFirstRowY125 = -136.0f;
    constexpr float kFirstRowY150 = 22.0f;
    Keep(sheet, {sheet.Rect()->anchoredPosition, sheet.Rect()->sizeDelta,
                 {0.0f, kFirstRowY125 - 2.0f * kRowStep125}, {sheet.Rect()->sizeDelta.x, 4.0f * kRowStep125 + 165.0f + 2.0f * kit::kPanelPadding},
                 {0.0f, kFirstRowY150 - 2.0f * kRowStep150}, {sheet.Rect()->sizeDelta.x, 4.0f * kRowStep150 + 200.0f + 2.0f * kit::kPanelPadding}});
    // Landscape: on the right, the rows closer together and the sheet's padding thinner at the
    // largest text size, so all five fit the screen's height.
    // At 125 % the sheet stands on the screen's foot, so the tutorial's hand has room above the
    // first row's price.
    constexpr float kLandscapeStep150 = 204.0f;
    constexpr float kLandscapePadding150 = 16.0f;
    constexpr float kLandscapeSheet125 = 4.0f * kRowStep125 + 165.0f + 2.0f * kit::kPanelPadding;
    constexpr float kLandscapeDrop125 = -540.0f + 16.0f + kLandscapeSheet125 / 2.0f;
    const auto landscapeRowY = [](float step, int row) { return (2.0f - static_cast<float>(row)) * step; };
    kit::InLandscape(sheet, {kLandscapeRowsX, 0.0f}, sheet.Rect()->sizeDelta)
        .LandscapeAt(1.25f, {kLandscapeRowsX, kLandscapeDrop125}, {sheet.Rect()->sizeDelta.x, kLandscapeSheet125})
        .LandscapeAt(1.5f, {kLandscapeRowsX, 0.0f},
                     {kRowSize.x + 2.0f * kLandscapePadding150, 4.0f * kLandscapeStep150 + 200.0f + 2.0f * kLandscapePadding150});
    float y = kFirstRowY;
    int i = 0;
    for (const Row& row : rows) {
        Node& line = kit::UiNode(ui, row.name, {0.0f, y}, kRowSize);
        kit::AddImage(line, palette::kPanel);
        Keep(line, {{0.0f, y}, kRowSize, {0.0f, kFirstRowY125 - kRowStep125 * static_cast<float>(i)}, {kRowSize.x, 165.0f},
                    {0.0f, kFirstRowY150 - kRowStep150 * static_cast<float>(i)}, {kRowSize.x, 200.0f}});
        kit::InLandscape(line, {kLandscapeRowsX, landscapeRowY(kRowStep, i)}, kRowSize)
            .LandscapeAt(1.25f, {kLandscapeRowsX, kLandscapeDrop125 + landscapeRowY(kRowStep125, i)}, {kRowSize.x, 165.0f})
            .LandscapeAt(1.5f, {kLandscapeRowsX, landscapeRowY(kLandscapeStep150, i)}, {kRowSize.x, 200.0f});
        Keep(*AddRowText(line, "Caption", -430.0f, 24.0f, 200.0f, row.caption, 44.0f, palette::kText).GetNode().Parent(), kCaption);
        hangar.*row.power = AddRowText(line, "Level", -220.0f, 24.0f, 210.0f, "LEVEL 1", 40.0f, palette::kGold);
        Keep(*(hangar.*row.power)->GetNode().Parent(), kLevel);
        Keep(*AddRowText(line, "Gain", -430.0f, -27.0f, 430.0f, row.gain, kit::kSmallestText, palette::kMuted).GetNode().Parent(),
             kGain);
        // Spending is gold, as in the market.
        engine::Button& buy = AddButton(line, "Buy", {300.0f, 0.0f}, {240.0f, 90.0f}, "", palette::kGold, palette::kNight);
        Keep(buy.GetNode(), kBuy);
        engine::Text& price = *buy.GetNode().GetComponentInChildren<engine::Text>();
        price.minFontSize = kit::kSmallestText;
        kit::AddLeadingIcon(buy.GetNode(), icon::kPaid, palette::kNight);
        hangar.*row.money = price;
        AddMaxedMark(buy, price);
        // On the figures' line, clear of the longest of them and a gap short of the button.
        Node& shortOf = kit::UiNode(line, "NotEnough", {-25.0f, -27.0f}, {320.0f, 56.0f});
        kit::AddText(shortOf, "NOT ENOUGH", kit::kSmallestText, engine::TextAnchor::MiddleRight, palette::kMuted);
        Keep(shortOf, kShortOf);
        buy.disabledMark = shortOf;
        kit::Bind(buy, row.handler, hangar, row.buy);
        hangar.*row.button = buy;
        panel.buyerBtns.emplace_back(line);
        y -= kRowStep;
        ++i;
    }
}

}  // namespace skyroutes
