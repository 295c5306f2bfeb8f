// HangarBuilder: the hangar's room, plane models, camera, panel and upgrade records.
#include "app/scenes/HangarBuilder.h"

#include <memory>
#include <string>

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "engine/render/Camera.h"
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

std::shared_ptr<engine::Material> Paint(const std::string& name, Color color,
                                        engine::MaterialKind kind = engine::MaterialKind::Lit) {
    return std::make_shared<engine::Material>(name, color, kind);
}

Node& AddPart(Node& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> paint, Vec3 at) {
    Node& part = parent.CreateChild(name);
    part.SetLocalPosition(at);
    part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(paint));
    return part;
}

// A hue that steps with the level, so each part model reads apart from the one before.
Color Step(int index, int count) {
    const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    return Color(0.3f + 0.7f * t, 0.8f - 0.5f * t, 1.0f - 0.8f * t);
}

void AddParts(Node& model, std::vector<Ref<Node>>& list, const char* name, int count,
              const std::function<Node&(Node&, const std::string&, int)>& make) {
    Node& group = model.CreateChild(std::string(name) + "s");
    for (int i = 0; i < count; ++i) {
        Node& part = make(group, name + std::to_string(i + 1), i);
        part.SetActive(false);
        list.emplace_back(part);
    }
}

}  // namespace

// The shapes of the part models, made once and shared by every plane of the hangar: the models
// differ only in their materials.
struct HangarMeshes {
    using MeshList = std::vector<std::shared_ptr<engine::Mesh>>;
    MeshList bodies, wings, engines, chairs, fuels;
    std::shared_ptr<engine::Mesh> shell = engine::MeshBuilder::Cylinder(0.85f, 5.8f, 20);
    std::shared_ptr<engine::Mesh> staff = engine::MeshBuilder::Cone(0.12f, 0.45f, 8);

    HangarMeshes() {
        for (int i = 0; i < 4; ++i) bodies.push_back(engine::MeshBuilder::Cylinder(0.5f + 0.08f * i, 4.0f + 0.5f * i, 16));
        for (int i = 0; i < 5; ++i) wings.push_back(engine::MeshBuilder::Box({5.0f + 0.8f * i, 0.12f, 1.0f + 0.15f * i}));
        for (int i = 0; i < 10; ++i) engines.push_back(engine::MeshBuilder::Cylinder(0.25f + 0.03f * i, 0.8f + 0.06f * i, 6 + i));
        for (int i = 0; i < 5; ++i) chairs.push_back(engine::MeshBuilder::Box({0.6f, 0.3f + 0.05f * i, 1.2f + 0.6f * i}));
        for (int i = 0; i < 10; ++i) fuels.push_back(engine::MeshBuilder::Box({0.3f + 0.04f * i, 0.2f, 0.3f + 0.04f * i}));
    }
};

namespace {


engine::Text& AddLabel(Node& parent, const char* name, Vec2 offset, Vec2 size, const char* text, float fontSize) {
    return kit::AddLabel(kit::UiNode(parent, name, offset, size), text, fontSize);
}

engine::Button& AddButton(Node& parent, const char* name, Vec2 offset, Vec2 size, const char* label) {
    Node& node = kit::UiNode(parent, name, offset, size);
    kit::AddImage(node, palette::kAirline);
    kit::AddLabel(node, label, 40.0f);
    return node.AddComponent<engine::Button>();
}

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
    AddPart(room, "Floor", engine::MeshBuilder::Box({8.0f, 0.05f, 8.0f}), Paint("hangar-floor", palette::kPanel),
            {0.0f, -0.4f, 0.0f});
    Node& cam = room.CreateChild("HangarCam");
    cam.SetLocalPosition({2.2f, 1.3f, 2.2f});
    cam.SetEulerAngles(HangarManager::kHomeEuler);
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    camera.depth = 1.0f;
    camera.backgroundColor = palette::kNight;
    for (const char* name : {"Confetti", "Sparks"}) {
        engine::ParticleSystem& burst = cam.CreateChild(name).AddComponent<engine::ParticleSystem>();
        burst.loop = false;
        burst.playOnAwake = false;
        burst.duration = 0.6f;
        burst.startLifetime = 1.0f;
        burst.coneAngle = 180.0f;
    }
    hangar._hangarCam = cam;
    const auto point = [&room](const char* name, Vec3 at) -> Ref<Node> {
        Node& node = room.CreateChild(name);
        node.SetLocalPosition(at);
        return node;
    };
    hangar.wingsP = point("WingsPoint", {1.6f, 1.0f, 1.6f});
    hangar.engineP = point("EnginePoint", {1.2f, 0.6f, 1.4f});
    hangar.chairsP = point("ChairsPoint", {1.0f, 0.8f, 0.6f});
    hangar.fuelP = point("FuelPoint", {1.4f, 0.5f, 1.2f});
    hangar.staffP = point("StaffPoint", {1.1f, 0.7f, 1.1f});
    hangar.grayAlphaMat = Paint("shell-gray", Color(0.7f, 0.7f, 0.75f, 1.0f), engine::MaterialKind::Transparent);
    hangar.greenAlphaMat = Paint("shell-green", Color(0.4f, 0.8f, 0.5f, 1.0f), engine::MaterialKind::Transparent);
    hangar.purpleAlphaMat = Paint("shell-purple", Color(0.6f, 0.4f, 0.85f, 1.0f), engine::MaterialKind::Transparent);
    // The meshes and each plane's model are made when the hangar first shows that plane.
    hangar.Planes.assign(static_cast<std::size_t>(planes), Ref<UpgradeModel>());
    hangar.makeModel = [&hangar, &room, meshes = std::shared_ptr<HangarMeshes>()](int index) mutable -> UpgradeModel& {
        if (!meshes) meshes = std::make_shared<HangarMeshes>();
        UpgradeModel& model = BuildModel(room, index, *meshes);
        model.SetShell(hangar.grayAlphaMat);
        return model;
    };
}

UpgradeModel& HangarBuilder::BuildModel(Node& room, int index, const HangarMeshes& meshes) {
    Node& node = room.CreateChild("Plane" + std::to_string(index + 1));
    node.SetLocalScale(Vec3(HangarManager::kModelScale));
    UpgradeModel& model = node.AddComponent<UpgradeModel>();
    node.AddComponent<PlanesUpgrade>().indexPlane = index;
    const Color tiers[] = {palette::kAirline, Color(0.3f, 0.8f, 0.4f), palette::kGold, Color(0.6f, 0.4f, 0.85f)};
    for (int tier = 0; tier < 4; ++tier) {
        Node& body = AddPart(node, "Body" + std::to_string(tier + 1), meshes.bodies[static_cast<std::size_t>(tier)],
                             Paint("hangar-body", tiers[tier]), Vec3(0.0f));
        body.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        body.SetActive(tier == 0);
        model.bodys.emplace_back(body);
    }
    Node& shell = AddPart(node, "Shell", meshes.shell, nullptr, Vec3(0.0f));
    shell.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    model.shell = shell.GetComponent<engine::MeshRenderer>();
    const auto at = [](const HangarMeshes::MeshList& list, int i) { return list[static_cast<std::size_t>(i)]; };
    AddParts(node, model.Wings, "Wing", 5, [&](Node& group, const std::string& name, int i) -> Node& {
        return AddPart(group, name, at(meshes.wings, i), Paint(name, Step(i, 5)), {0.0f, 0.0f, 0.3f});
    });
    AddParts(node, model.Engines, "Engine", 10, [&](Node& group, const std::string& name, int i) -> Node& {
        return AddPart(group, name, at(meshes.engines, i), Paint(name, Step(i, 10)), {1.6f, -0.3f, 0.6f});
    });
    AddParts(node, model.Chairs, "Chair", 5, [&](Node& group, const std::string& name, int i) -> Node& {
        return AddPart(group, name, at(meshes.chairs, i), Paint(name, Step(i, 5)), {0.0f, -0.1f, 0.0f});
    });
    AddParts(node, model.Fuels, "Fuel", 10, [&](Node& group, const std::string& name, int i) -> Node& {
        return AddPart(group, name, at(meshes.fuels, i), Paint(name, Step(i, 10)), {0.0f, -0.35f, -0.8f});
    });
    AddParts(node, model.Staffs, "Staff", 9, [&](Node& group, const std::string& name, int i) -> Node& {
        Node& figure = AddPart(group, name, meshes.staff, Paint(name, Step(i, 9)), {0.0f, -0.1f, 1.5f - 0.35f * i});
        figure.AddComponent<engine::Animator>();
        figure.AddComponent<PilotAndHostes>();
        return figure;
    });
    model.StaffGroup()->SetActive(false);
    return model;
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
    hangar.PlaneText = AddLabel(ui, "PlaneCount", {0.0f, 575.0f}, {300.0f, 60.0f}, "1/1", 40.0f);
    hangar.PlaneText->color = palette::kMuted;
    engine::Button& left = AddButton(ui, "Left", {-440.0f, 300.0f}, {120.0f, 120.0f}, "");
    kit::AddIcon(left.GetNode(), "Icon", icon::kLeft, icon::Role::Hud, palette::kText);
    kit::Bind(left, "HangarManager.LeftArrow", hangar, &HangarManager::LeftArrow);
    engine::Button& right = AddButton(ui, "Right", {440.0f, 300.0f}, {120.0f, 120.0f}, "");
    kit::AddIcon(right.GetNode(), "Icon", icon::kRight, icon::Role::Hud, palette::kText);
    kit::Bind(right, "HangarManager.RightArrow", hangar, &HangarManager::RightArrow);
    // With one plane there is nowhere for the arrows to go.
    engine::ShownWhile& arrows = ui.AddComponent<engine::ShownWhile>();
    arrows.condition = [ref = Ref<HangarManager>(hangar)] { return ref && ref->totalPlane > 1; };
    arrows.shown = {left.GetNode(), right.GetNode()};
    engine::Button& back = AddButton(ui, "Close", {420.0f, 820.0f}, {160.0f, 90.0f}, "BACK");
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
    float y = kFirstRowY;
    for (const Row& row : rows) {
        Node& line = kit::UiNode(ui, row.name, {0.0f, y}, kRowSize);
        kit::AddImage(line, palette::kPanel);
        AddRowText(line, "Caption", -430.0f, 24.0f, 200.0f, row.caption, 44.0f, palette::kText);
        hangar.*row.power = AddRowText(line, "Level", -220.0f, 24.0f, 210.0f, "LEVEL 1", 40.0f, palette::kGold);
        AddRowText(line, "Gain", -430.0f, -27.0f, 430.0f, row.gain, kit::kSmallestText, palette::kMuted);
        engine::Button& buy = AddButton(line, "Buy", {300.0f, 0.0f}, {240.0f, 90.0f}, "");
        engine::Text& price = *buy.GetNode().GetComponentInChildren<engine::Text>();
        price.minFontSize = kit::kSmallestText;
        kit::AddLeadingIcon(buy.GetNode(), icon::kPaid, palette::kGold);
        hangar.*row.money = price;
        AddMaxedMark(buy, price);
        // On the figures' line, clear of the longest of them, so it keeps to one line.
        Node& shortOf = kit::UiNode(line, "NotEnough", {5.0f, -27.0f}, {320.0f, 56.0f});
        kit::AddText(shortOf, "NOT ENOUGH", kit::kSmallestText, engine::TextAnchor::MiddleRight, palette::kMuted);
        buy.disabledMark = shortOf;
        kit::Bind(buy, row.handler, hangar, row.buy);
        hangar.*row.button = buy;
        panel.buyerBtns.emplace_back(line);
        y -= kRowStep;
    }
}

}  // namespace skyroutes
