// HangarManager: opening and closing the hangar, choosing its plane, the plane's body and name,
// and the five part purchases driven by one table of how the parts differ.
#include "game/economy/HangarManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/StoreKey.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/GamePanel.h"
#include "game/economy/PilotAndHostes.h"
#include "game/economy/PlanesUpgrade.h"
#include "game/economy/ScriptableUpgrade.h"
#include "game/economy/UpgradeModel.h"
#include "game/flights/AirPort.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::Log;
using engine::Node;
using engine::Ref;
using engine::Tween;

// How a part's models follow its level: one model per three levels, one per level, or one more
// staff figure per level.
enum class ModelStep { EveryThird, EachLevel, Cumulative };

// Holds what differs between the five parts, so that one Buy serves them all. Many fields are
// pointers to members: record->*part.level picks a number in the plane's upgrade record,
// this->*part.point a node of the manager, model.*part.models a list on the hangar model. The key
// families are called with the plane number, so planes keep separate prices and levels. A new part
// needs a full row, a Buy method that passes it, and a place in kLabelOrder, kModelOrder and the
// list in CheckUpgradeMoney.
struct HangarPartRule {
    const char* name;
    int ScriptableUpgrade::*money;
    int ScriptableUpgrade::*level;
    const engine::KeyFamily<int>* moneyKey;
    const engine::KeyFamily<int>* levelKey;
    int highest;
    int raiseMin;  // both ends included
    int raiseMax;
    Ref<Node> HangarManager::*point;
    float cameraYaw;
    bool seeThrough;  // the shell fades out so the parts inside show
    void (PlanesUpgrade::*effect)();
    Ref<engine::Text> HangarManager::*powerLabel;
    Ref<engine::Text> HangarManager::*moneyLabel;
    Ref<engine::Button> HangarManager::*button;
    std::vector<Ref<Node>> UpgradeModel::*models;
    ModelStep step;
};

namespace {

constexpr float kSeeThroughInSeconds = 0.2f;
constexpr float kSeeThroughOutSeconds = 1.0f;
constexpr float kSeeThroughAlpha = 0.2f;
constexpr const char* kInFlight = "IN FLIGHT";
constexpr const char* kMaxLevel = "MAX ";
// Sizes the shells array in SwitchBodys, so raising it needs another material there: an entry left
// out would be a null pointer.
constexpr int kTiers = 4;
constexpr engine::Color kGlow{1.0f, 0.8f, 0.3f};  // the gold of a reward

const HangarPartRule kWings{"wings", &ScriptableUpgrade::wingMoney, &ScriptableUpgrade::wingLevel, &keys::wingMoney,
                            &keys::wingLevel, ScriptableUpgrade::kHighestWingLevel, 100, 144, &HangarManager::wingsP,
                            -135.0f, false, &PlanesUpgrade::PlaneSpeed, &HangarManager::wingPower,
                            &HangarManager::wingMoney, &HangarManager::wingBuy, &UpgradeModel::Wings,
                            ModelStep::EveryThird};
const HangarPartRule kEngine{"engine", &ScriptableUpgrade::engineMoney, &ScriptableUpgrade::engineLevel,
                             &keys::engineMoney, &keys::engineLevel, ScriptableUpgrade::kHighestEngineLevel, 100, 144,
                             &HangarManager::engineP, -135.0f, false, &PlanesUpgrade::PlaneSpeed,
                             &HangarManager::enginePower, &HangarManager::engineMoney, &HangarManager::engineBuy,
                             &UpgradeModel::Engines, ModelStep::EachLevel};
const HangarPartRule kChairs{"chairs", &ScriptableUpgrade::chairMoney, &ScriptableUpgrade::chairLevel,
                             &keys::chairMoney, &keys::chairLevel, ScriptableUpgrade::kHighestChairLevel, 100, 139,
                             &HangarManager::chairsP, HangarManager::kChairsYaw, true, &PlanesUpgrade::PlaneIncome,
                             &HangarManager::chairPower, &HangarManager::chairMoney, &HangarManager::chairBuy,
                             &UpgradeModel::Chairs, ModelStep::EveryThird};
const HangarPartRule kFuel{"fuel", &ScriptableUpgrade::fuelMoney, &ScriptableUpgrade::fuelLevel, &keys::fuelMoney,
                           &keys::fuelLevel, ScriptableUpgrade::kHighestFuelLevel, 100, 134, &HangarManager::fuelP,
                           -135.0f, true, &PlanesUpgrade::PlaneDistance, &HangarManager::fuelPower,
                           &HangarManager::fuelMoney, &HangarManager::fuelBuy, &UpgradeModel::Fuels,
                           ModelStep::EachLevel};
const HangarPartRule kStaff{"staff", &ScriptableUpgrade::staffMoney, &ScriptableUpgrade::staffLevel,
                            &keys::staffMoney, &keys::staffLevel, ScriptableUpgrade::kHighestStaffLevel, 100, 134,
                            &HangarManager::staffP, -135.0f, false, &PlanesUpgrade::PlaneIncome,
                            &HangarManager::staffPower, &HangarManager::staffMoney, &HangarManager::staffBuy,
                            &UpgradeModel::Staffs, ModelStep::Cumulative};

// The order in which the labels are refreshed and the models shown.
const std::array<const HangarPartRule*, 5> kLabelOrder{&kEngine, &kStaff, &kFuel, &kChairs, &kWings};
const std::array<const HangarPartRule*, 5> kModelOrder{&kWings, &kStaff, &kEngine, &kChairs, &kFuel};

std::string LevelText(const HangarPartRule& part, int level) {
    // Parts that change model every third level are shown 3 lower than stored: level 3 reads LEVEL
    // 0 and level 7 reads LEVEL 4.
    const int shown = part.step == ModelStep::EveryThird ? level - 3 : level;
    return "LEVEL " + std::to_string(shown);
}

// The model index a level shows: one per three levels, else one per level.
int ModelIndex(const HangarPartRule& part, int level) {
    // With EveryThird, levels 3, 4 and 5 give index 0 and level 6 gives 1. Below 3 the result is
    // -1, which ModelAt turns down.
    return part.step == ModelStep::EveryThird ? level / 3 - 1 : level - 1;
}

Node* ModelAt(const UpgradeModel& model, const HangarPartRule& part, int index) {
    const auto& list = model.*part.models;
    // An index outside the list and an empty slot are treated alike: logged, then null, which
    // callers must check for.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[index]) {
        Log::Warning("HangarManager: [" + model.GetNode().Name() + "] has no " + part.name + " model " +
                     std::to_string(index) + ", left as it is");
        return nullptr;
    }
    return list[index].Get();
}

void ShowModel(const UpgradeModel& model, const HangarPartRule& part, int index) {
    if (Node* node = ModelAt(model, part, index)) node->SetActive(true);
}

void SetText(const Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

ItemPlane* CardOf(const Ref<Node>& worldPlane) {
    if (!worldPlane) return nullptr;
    auto* controller = worldPlane->GetComponent<PlaneController>();
    return controller ? controller->Card() : nullptr;
}

// A card stays bound to the airport its plane left, which has no flight bound to it; the model
// hangs unseen in the destination's parking slot until the landing.
bool InTheAir(const ItemPlane& card) {
    // The airport is looked up through the plane's parents, not through the card. A flight of some
    // other plane to that airport does not count, because current has to be this very node.
    const PlaneController* pc = card.pc.Get();
    const AirPort* holder = pc ? pc->GetNode().GetComponentInParent<AirPort>() : nullptr;
    return holder && holder->inFly && holder->current.Get() == &pc->GetNode();
}

void MediumHaptic() {
    if (DataManager::instance && DataManager::instance->vibration) engine::Haptics::Medium();
}

}  // namespace

void HangarManager::Awake() {
    // The first manager to awake keeps both registrations; a second one leaves them alone.
    if (!instance) instance = this;
    if (!RestartableHangar::current) RestartableHangar::current = this;
}

void HangarManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying a second one does not
    // unregister the first.
    if (instance.Get() == this) instance = nullptr;
    if (RestartableHangar::current == this) RestartableHangar::current = nullptr;
}

void HangarManager::Start() {
    lc = LevelContainer::instance;
    gm = GameManager::instance;
    // This is the place UnselectAll brings the camera back to, so it has to be read before a
    // purchase moves the camera.
    if (_hangarCam) firstCamPos = _hangarCam->Position();
    // The labels read the record: loaded now, a tap on UPGRADE before the first plane is rebuilt
    // shows plane 1's levels and prices instead of an empty record's.
    if (ScriptableUpgrade* record = Record()) record->GetData();
    UpgradeMoney();
    UpgradeLevel();
}

void HangarManager::Update() {
    totalPlane = lc ? static_cast<int>(lc->Planes.size()) : 0;
    SetText(PlaneText, std::to_string(currentPlane) + "/" + std::to_string(totalPlane));
    // Checked every frame, because money also changes outside the hangar and the buy buttons have
    // to follow it.
    CheckUpgradeMoney();
}

ScriptableUpgrade* HangarManager::Record() const {
    // Upgrade is indexed by the plane number itself, while both Planes lists start at plane 1 in
    // slot 0. Plane 3 uses Upgrade[3] but Planes[2], and an Upgrade of size 5 serves planes 1 to
    // 4; hence >= here and > in Model.
    if (!lc || currentPlane < 1 || static_cast<std::size_t>(currentPlane) >= lc->Upgrade.size()) return nullptr;
    return lc->Upgrade[currentPlane].get();
}

UpgradeModel* HangarManager::Model() const {
    if (currentPlane < 1 || static_cast<std::size_t>(currentPlane) > Planes.size()) return nullptr;
    return Planes[currentPlane - 1].Get();
}

// Models are made when the hangar first shows them: most runs never open most planes' models. A
// model is made for its plane's tier, whose wings and engines it carries.
void HangarManager::EnsureModel(int plane) {
    // A filled slot returns at once, so calling this before each showing is cheap and never makes
    // a second model for a plane.
    if (!makeModel || plane < 1 || static_cast<std::size_t>(plane) > Planes.size() || Planes[plane - 1]) return;
    ItemPlane* card = lc && static_cast<std::size_t>(plane) <= lc->Planes.size() ? CardOf(lc->Planes[plane - 1]) : nullptr;
    // Without a card or its controller the model is made for tier 1.
    UpgradeModel& model = makeModel(plane - 1, card && card->pc ? card->pc->planeLevel : 1);
    Planes[plane - 1] = model;
    PlanesUpgrade* upgrade = model.GetNode().GetComponent<PlanesUpgrade>();
    // A new model has to be bound here: ShowPlane does not call Spawn, which binds only the models
    // that already exist.
    if (card && upgrade) upgrade->Bind(*card);
}

bool HangarManager::CurrentPlaneReady() const {
    const int planes = lc ? static_cast<int>(lc->Planes.size()) : 0;
    // The tests build on one another: the card lookup indexes lc->Planes, which is valid only once
    // the range test has passed. Only the first thing missing is logged. A true result is what
    // lets OpenHangar and ShowPlane use Model() and Record() without null checks.
    std::string missing;
    if (planes == 0) missing = "no plane in the world";
    else if (currentPlane < 1 || currentPlane > planes) missing = "plane " + std::to_string(currentPlane) + " of " + std::to_string(planes);
    else if (!CardOf(lc->Planes[currentPlane - 1])) missing = "no card for plane " + std::to_string(currentPlane);
    else if (!Model()) missing = "no hangar model for plane " + std::to_string(currentPlane);
    else if (!Record()) missing = "no upgrade record for plane " + std::to_string(currentPlane);
    if (missing.empty()) return true;
    Log::Warning("HangarManager: " + missing + ", hangar kept closed");
    return false;
}

void HangarManager::OpenHangar() {
    if (!lc) lc = LevelContainer::instance;
    if (!gm) gm = GameManager::instance;
    // Comes before the readiness check, which fails for a plane whose model has not been made.
    EnsureModel(currentPlane);
    if (!CurrentPlaneReady()) return;
    if (GuidedTutorial::UpgradeRunning()) GuidedTutorial::instance->OpenUpgradePanel();
    SwitchUi(true);
    Spawn(static_cast<int>(lc->Planes.size()));
    // The record is loaded before the labels and models below, which are all drawn from its levels
    // and prices.
    Record()->GetData();
    FadeShellTo(1.0f, kShellSeconds);
    GetPlaneLevels();
    UpgradeMoney();
    UpgradeLevel();
    GetLevelResources();
    PlaneName();
    HangarActive = 1;
    keys::hangar.Write(1);
}

void HangarManager::CloseHangar() {
    // The tutorial can hold the hangar open; then nothing is switched and the stored hangar flag
    // stays 1.
    if (GuidedTutorial::OnUp()) return;
    SwitchUi(false);
    UnselectAll();
    if (GuidedTutorial::UpgradeRunning()) GuidedTutorial::instance->UpgradeClickPanel2();
    HangarActive = 0;
    keys::hangar.Write(0);
}

void HangarManager::SwitchUi(bool hangarOpen) {
    if (_gamePanel) {
        if (auto* group = _gamePanel->GetComponent<engine::CanvasGroup>()) {
            // The game panel is made transparent and deaf to taps instead of inactive, so its node
            // stays active behind the hangar.
            group->alpha = hangarOpen ? 0.0f : 1.0f;
            group->interactable = !hangarOpen;
            group->blocksRaycasts = !hangarOpen;
        }
        if (auto* panel = _gamePanel->GetComponent<GamePanel>()) {
            if (panel->upgradebutton) panel->upgradebutton->SetActive(!hangarOpen);
            if (hangarOpen && panel->worldbutton) panel->worldbutton->SetActive(true);
        }
    }
    if (_hangarPanel) _hangarPanel->SetActive(hangarOpen);
    if (Hangar) Hangar->SetActive(hangarOpen);
}

void HangarManager::RightArrow() {
    ClearPlanes();
    // Wraps around: with 4 planes, right from 4 goes to 1 and left from 1 goes to 4. totalPlane is
    // the count from the last Update. With no planes, LeftArrow yields 0, which CurrentPlaneReady
    // refuses.
    currentPlane = currentPlane >= totalPlane ? 1 : currentPlane + 1;
    ShowPlane();
}

void HangarManager::LeftArrow() {
    ClearPlanes();
    currentPlane = currentPlane <= 1 ? totalPlane : currentPlane - 1;
    ShowPlane();
}

void HangarManager::ShowPlane() {
    EnsureModel(currentPlane);
    // On failure the models stay hidden, since ClearPlanes has already run.
    if (!CurrentPlaneReady()) return;
    GetPlaneLevels();
    Node& shown = Model()->GetNode();
    // The shrink that ClearPlanes started would otherwise fight the grow and could win.
    Tween::KillTarget(shown);
    shown.SetActive(true);
    Tween::Scale(shown, kModelScale, kSwitchSeconds).SetEase(engine::Ease::OutQuad);
    Record()->GetData();
    UpgradeMoney();
    UpgradeLevel();
    UnselectAll();
    GetLevelResources();
    PlaneName();
}

void HangarManager::Spawn(int value) {
    if (!lc) return;
    // The smallest of the three counts keeps i valid in both lists. Slots without a model are
    // skipped here and bound by EnsureModel when they are filled.
    const int count = std::min({value, static_cast<int>(lc->Planes.size()), static_cast<int>(Planes.size())});
    for (int i = 0; i < count; ++i) {
        ItemPlane* card = CardOf(lc->Planes[i]);
        PlanesUpgrade* upgrade = Planes[i] ? Planes[i]->GetNode().GetComponent<PlanesUpgrade>() : nullptr;
        if (card && upgrade) upgrade->Bind(*card);
    }
}

void HangarManager::GetPlaneLevels() {
    UpgradeModel* model = Model();
    ItemPlane* card = lc && currentPlane >= 1 && static_cast<std::size_t>(currentPlane) <= lc->Planes.size()
                          ? CardOf(lc->Planes[currentPlane - 1])
                          : nullptr;
    if (!model || !card || !card->pc) return;
    // The tier is copied from the world plane at each showing, so a plane whose tier has changed
    // since gets the matching body and shell.
    model->planebodyLevel = card->pc->planeLevel;
    SwitchBodys();
}

void HangarManager::SwitchBodys() {
    engine::Haptics::Light();
    UpgradeModel* model = Model();
    if (!model) return;
    const int tier = model->planebodyLevel;
    // A tier outside 1 to 4 leaves the body and shell as they were; tier - 1 is used as an index
    // below.
    if (tier < 1 || tier > kTiers) return;
    // Exactly one body is left on: for tier 3 that is bodys[2], and the others are switched off.
    for (std::size_t i = 0; i < model->bodys.size(); ++i)
        if (model->bodys[i]) model->bodys[i]->SetActive(static_cast<int>(i) == tier - 1);
    // Ordered by tier; tiers 1 and 3 share the gray material.
    const std::array<std::shared_ptr<engine::Material>, kTiers> shells{grayAlphaMat, greenAlphaMat, grayAlphaMat,
                                                                       purpleAlphaMat};
    model->SetShell(shells[tier - 1]);
}

void HangarManager::ClearPlanes() {
    // Covers every model made so far, not just the current one, so the arrows may call it before
    // or after currentPlane changes.
    for (const Ref<UpgradeModel>& model : Planes) {
        if (!model) continue;
        model->GetNode().SetActive(false);
        Tween::Scale(model->GetNode(), 0.0f, kSwitchSeconds).SetEase(engine::Ease::InQuad);
    }
}

void HangarManager::UnselectAll() {
    UpgradeModel* model = Model();
    // Acts on the plane that is current now. ShowPlane calls this after the switch, so it is the
    // new plane's staff group that gets hidden.
    if (model) {
        if (Node* group = model->StaffGroup()) group->SetActive(false);
    }
    if (_hangarCam) {
        Tween::Move(*_hangarCam, firstCamPos, kCameraReturnSeconds);
        Tween::Rotate(*_hangarCam, kHomeEuler, kCameraReturnSeconds);
    }
    FadeShellTo(1.0f, kShellSeconds);
}

void HangarManager::PlaneName() {
    if (!lc || currentPlane < 1 || static_cast<std::size_t>(currentPlane) > lc->Planes.size()) return;
    ItemPlane* card = CardOf(lc->Planes[currentPlane - 1]);
    if (!card || !card->air) return;
    // The city name gives way to the flight notice while the plane is in the air; the tier label
    // below is set in both cases.
    if (InTheAir(*card)) SetText(PlaneNameText, kInFlight);
    else if (card->air->cityName) SetText(PlaneNameText, card->air->cityName->GetText());
    // Tier 0 stands for a card without a controller and fails the range test, so the tier label
    // keeps its text.
    const int tier = card->pc ? card->pc->planeLevel : 0;
    if (tier >= 1 && static_cast<std::size_t>(tier) <= tierNames.size()) SetText(tierText, tierNames[tier - 1]);
}

void HangarManager::BuyWings() { Buy(kWings); }
void HangarManager::BuyEngine() { Buy(kEngine); }
void HangarManager::BuyChairs() { Buy(kChairs); }
void HangarManager::BuyFuel() { Buy(kFuel); }
void HangarManager::BuyStaff() { Buy(kStaff); }

// Carries out a purchase for the current plane: it checks the level and the price, turns the view
// to the part, takes the money, raises price and level in the record and the store, applies the
// effect to the plane, and then refreshes labels and models. The refresh must come last, because
// it reads the raised level.
void HangarManager::Buy(const HangarPartRule& part) {
    MediumHaptic();
    ScriptableUpgrade* record = Record();
    UpgradeModel* model = Model();
    if (!record || !model || !gm) {
        Log::Warning(std::string("HangarManager: no plane to upgrade, ") + part.name + " not bought");
        return;
    }
    // These are references into the record, so raising them below is what UpgradeLevel and
    // UpgradeMoney then show.
    int& level = record->*part.level;
    int& cost = record->*part.money;
    // Refused without a message. A price equal to the money is accepted: 500 buys a part costing
    // 500.
    if (level >= part.highest || cost > gm->money) return;
    // The staff group is shown for a staff purchase and hidden for the other four parts.
    if (Node* group = model->StaffGroup()) group->SetActive(part.step == ModelStep::Cumulative);
    MoveCamera(part);
    FadeShell(part);
    if (GuidedTutorial::UpgradeRunning()) GuidedTutorial::instance->UpgradeClickPanel();
    // Charged before the price goes up, so the player pays the price on the label. Wings at 300
    // take 300, and the next level then costs 400 to 444.
    gm->AddMoney(-cost);
    // A cost near the limit stops there rather than wrapping to a negative one the player is paid.
    cost = engine::SaturatingAdd(cost, engine::Random::Range(part.raiseMin, part.raiseMax + 1));
    level += 1;
    (*part.moneyKey)(currentPlane).Write(cost);
    (*part.levelKey)(currentPlane).Write(level);
    // Calls the method named in the part's rule: wings and engine use PlaneSpeed, chairs and staff
    // PlaneIncome, fuel PlaneDistance.
    if (auto* upgrade = model->GetNode().GetComponent<PlanesUpgrade>()) (upgrade->*part.effect)();
    else Log::Warning("HangarManager: [" + model->GetNode().Name() + "] has no PlanesUpgrade, plane not raised");
    UpgradeLevel();
    UpgradeMoney();
    // The model is switched first and highlighted second, so the glow and the spring land on the
    // one now showing.
    ShowPartModel(part, level);
    HighlightPart(part, level);
    StartCoroutine(DelayUnselect((this->*part.point).Get()), "DelayUnselect");
}

void HangarManager::MoveCamera(const HangarPartRule& part) {
    const Ref<Node>& point = this->*part.point;
    if (!_hangarCam || !point) return;
    Tween::Move(*_hangarCam, point->Position(), kCameraMoveSeconds);
    // Only the yaw differs between parts; the pitch stays that of the home view and the roll is 0.
    Tween::Rotate(*_hangarCam, engine::Vec3(kHomeEuler.x, part.cameraYaw, 0.0f), kCameraMoveSeconds);
}

void HangarManager::FadeShell(const HangarPartRule& part) {
    // Brings the shell back to opaque, which matters after chairs or fuel have left it at 0.2.
    if (!part.seeThrough) {
        FadeShellTo(1.0f, kShellSeconds);
        return;
    }
    // Goes to opaque first and fades to 0.2 from there, so a second fuel purchase in a row shows
    // the fade again instead of starting at its end.
    FadeShellTo(1.0f, kSeeThroughInSeconds, [this] { FadeShellTo(kSeeThroughAlpha, kSeeThroughOutSeconds); });
}

void HangarManager::FadeShellTo(float alpha, float seconds, std::function<void()> then) {
    UpgradeModel* model = Model();
    if (!model || !model->AlphaMat) return;
    // The lambdas hold their own shared pointer, so the material outlives the model if that is
    // destroyed during the fade.
    std::shared_ptr<engine::Material> shell = model->AlphaMat;
    auto fade = Tween::To([shell] { return shell->color.a; }, [shell](float a) { shell->color.a = a; }, alpha, seconds);
    if (then) fade.OnComplete(std::move(then));
}

// The purchase's model change: every third level for wings and chairs, every level for the engine
// and fuel, and for the staff one more figure that greets.
void HangarManager::ShowPartModel(const HangarPartRule& part, int level) {
    // Buy has already made sure that there is a model; a new caller has to do the same, here and
    // in HighlightPart.
    UpgradeModel& model = *Model();
    if (part.step == ModelStep::Cumulative) {
        // Earlier figures are not reset: level 3 adds index 2 beside 0 and 1.
        if (Node* figure = ModelAt(model, part, level - 1)) {
            figure->SetActive(true);
            if (auto* staffer = figure->GetComponent<PilotAndHostes>()) staffer->Pick();
        }
        return;
    }
    // Wings at level 7 keep the model of level 6; level 9 brings in index 2.
    if (part.step == ModelStep::EveryThird && level % 3 != 0) return;
    // ShowModel only switches on, so the previous model has to be hidden first or both would show.
    ResetPart(part);
    ShowModel(model, part, ModelIndex(part, level));
}

// The part a purchase raised glows gold and fades back to its own colour, and springs out from a
// little smaller (a staff figure greets instead), also when the level shows no new model.
void HangarManager::HighlightPart(const HangarPartRule& part, int level) {
    const auto& list = (*Model()).*part.models;
    // Between model changes this is the model already on show: wings at level 7 give 7 / 3 - 1 =
    // 1, the same as level 6.
    const int index = part.step == ModelStep::Cumulative ? level - 1 : ModelIndex(part, level);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[index]) return;
    Node& shown = *list[index];
    if (part.step != ModelStep::Cumulative)
        Tween::Scale(shown, 1.0f, kPopSeconds)
            .SetFrom(kPopFrom)
            .SetEase(engine::Ease::OutBack)
            .SetMotion(engine::Motion::Decorative);
    auto* renderer = shown.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->GetSharedMaterial()) return;
    Tween::KillTarget(*renderer, true);  // an earlier glow ends on the part's own colour
    std::shared_ptr<engine::Material> paint = renderer->GetSharedMaterial();
    // Has to be read after the earlier glow was ended above; read during a glow, a half-gold
    // colour would be kept as the part's own.
    const engine::Color own = paint->color;
    // Shared by both lambdas on the heap, because they run long after this function has returned.
    auto faded = std::make_shared<float>(0.0f);  // from the glow (0) to the part's own colour (1)
    Tween::To([faded] { return *faded; },
              [faded, paint, own](float t) {
                  *faded = t;
                  // A straight blend from gold to the own colour: a green of 0.4 starts at 0.8 and
                  // is 0.6 halfway. The alpha is the part's own throughout.
                  paint->color = {kGlow.r + (own.r - kGlow.r) * t, kGlow.g + (own.g - kGlow.g) * t,
                                  kGlow.b + (own.b - kGlow.b) * t, own.a};
              },
              1.0f, kGlowSeconds)
        .SetFrom(0.0f)
        .SetMotion(engine::Motion::Decorative)
        .SetTarget(*renderer);
}

void HangarManager::ResetPart(const HangarPartRule& part) {
    UpgradeModel* model = Model();
    if (!model) return;
    for (const Ref<Node>& node : (*model).*part.models)
        if (node) node->SetActive(false);
}

void HangarManager::ResetWings() { ResetPart(kWings); }
void HangarManager::ResetChairs() { ResetPart(kChairs); }
void HangarManager::ResetEngines() { ResetPart(kEngine); }
void HangarManager::ResetFuels() { ResetPart(kFuel); }
void HangarManager::ResetStaffs() { ResetPart(kStaff); }

void HangarManager::GetLevelResources() {
    ScriptableUpgrade* record = Record();
    UpgradeModel* model = Model();
    if (!record || !model) return;
    // Everything is hidden before anything is shown, so the result depends on the record alone and
    // not on what was showing before.
    for (const HangarPartRule* part : kModelOrder) ResetPart(*part);
    for (const HangarPartRule* part : kModelOrder) {
        const int level = record->*part->level;
        if (part->step != ModelStep::Cumulative) {
            ShowModel(*model, *part, ModelIndex(*part, level));
            continue;
        }
        // Staff add up, so level 3 shows figures 0, 1 and 2, where the other parts show a single
        // model.
        for (int i = 0; i < level; ++i) ShowModel(*model, *part, i);
    }
}

void HangarManager::UpgradeLevel() {
    if (ScriptableUpgrade* record = Record())
        for (const HangarPartRule* part : kLabelOrder) ShowLabels(*part, record->*part->level >= part->highest);
}

void HangarManager::UpgradeMoney() {
    ScriptableUpgrade* record = Record();
    if (!record) return;
    // Parts at their highest level are skipped to keep the text ShowLabels put in the price label.
    // That is why UpgradeMoney and UpgradeLevel may run in either order, as OpenHangar and Buy do.
    for (const HangarPartRule* part : kLabelOrder)
        if (record->*part->level < part->highest) SetText(this->*part->moneyLabel, std::to_string(record->*part->money));
}

void HangarManager::ShowLabels(const HangarPartRule& part, bool atHighest) {
    // Needs a valid record, which its caller UpgradeLevel has checked.
    const int level = Record()->*part.level;
    if (!atHighest) {
        SetText(this->*part.powerLabel, LevelText(part, level));
        return;
    }
    SetText(this->*part.powerLabel, kMaxLevel);
    SetText(this->*part.moneyLabel, kMaxCost);
}

void HangarManager::CheckUpgradeMoney() {
    ScriptableUpgrade* record = Record();
    if (!record || !gm) return;
    // Compares the price only; a part at its highest level is turned down in Buy.
    for (const HangarPartRule* part : {&kWings, &kChairs, &kFuel, &kEngine, &kStaff})
        if (const Ref<engine::Button>& button = this->*part->button) button->interactable = gm->money >= record->*part->money;
}

engine::Routine HangarManager::DelayUnselect(Node*) {
    co_await engine::WaitForSeconds(kCelebrationDelay);
    // Tested after the wait, since the camera may have gone in the meantime.
    if (!_hangarCam) co_return;
    // Plays the effects on the camera's first two children at most; a child without a particle
    // system is passed over.
    for (std::size_t i = 0; i < 2 && i < _hangarCam->ChildCount(); ++i)
        if (auto* particles = _hangarCam->Child(i)->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace skyroutes
