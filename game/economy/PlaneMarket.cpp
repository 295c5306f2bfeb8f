/*
 * Sells planes of four tiers and puts stored planes back on their airports. Prices come from the
 * store at the end of the frame in which the market starts, and Update shows them with the same
 * refusal test that Buy applies. Buy places the plane at the first free airport, adds it to the
 * LevelContainer's list, saves, raises the price and takes the money, in that order. Rebuild adds
 * a plane to the same list without charge.
 */
#include "game/economy/PlaneMarket.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "engine/tween/Tween.h"
#include "game/economy/GamePanel.h"
#include "game/flights/AirPort.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {
const engine::Vec3 kParkedEuler{0.0f, 90.0f, -90.0f};
constexpr float kRebuildMove = 0.1f;
constexpr float kRebuildSettle = 0.05f;

// Prices only rise from their defaults: a lower one, or one that is not a number, is a damaged store
// and would sell planes for nothing or pay the player to take them.
float StoredPrice(const engine::StoreKey<float>& key) {
    const float stored = key.ReadOrTaken();
    // NaN fails this comparison too and so drops to the default below; testing for stored <
    // takenAs instead would let it through.
    if (stored >= key.takenAs) return stored;
    engine::Log::Warning("PlaneMarket: [" + key.name + "] " + std::to_string(stored) +
                         " is below the first price, taken as " + engine::FormatRounded(key.takenAs));
    return key.takenAs;
}

GamePanel* Hud() { return UIManager::instance ? UIManager::instance->gamePanel.Get() : nullptr; }
}  // namespace

void PlaneMarket::Awake() {
    if (!instance) instance = this;
}

void PlaneMarket::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void PlaneMarket::Start() {
    lc = LevelContainer::instance;
    gm = GameManager::instance;
    StartCoroutine(ResourcesLoad(), "ResourcesLoad");
}

engine::Routine PlaneMarket::ResourcesLoad() {
    co_await engine::EndOfFrame();
    for (int tier = 1; tier <= 4; ++tier) PriceOf(tier) = StoredPrice(KeyOf(tier));
}

void PlaneMarket::Update() {
    const engine::Ref<engine::Text>* labels[] = {&onePrice, &twoPrice, &threePrice, &fourPrice};
    const engine::Ref<engine::Button>* buttons[] = {&oneBuy, &twoBuy, &threeBuy, &fourBuy};
    const Refusal room = RoomRefusal();
    for (int tier = 1; tier <= 4; ++tier) {
        if (engine::Text* label = labels[tier - 1]->Get()) label->SetText(engine::FormatRounded(PriceOf(tier)));
        if (engine::Button* buy = buttons[tier - 1]->Get()) ShowRefusal(*buy, RefusalOf(tier, room));
    }
    MarketSwitch();
}

bool PlaneMarket::CanAfford(int tier) const { return gm && PriceOf(tier) <= static_cast<float>(gm->money); }

const char* PlaneMarket::CaptionOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::FleetFull: return "FLEET FULL";
        case Refusal::NoFreeAirport: return "NO FREE AIRPORT";
        case Refusal::NotEnoughMoney: return "NOT ENOUGH MONEY";
        default: return "";
    }
}

PlaneMarket::Refusal PlaneMarket::RoomRefusal() const {
    // A missing LevelContainer counts as a full fleet, which also keeps FirstFreeAirport from
    // being reached with a null lc. With a levelCount of 3, the third plane fills the fleet.
    if (!lc || static_cast<int>(lc->Planes.size()) >= lc->levelCount) return Refusal::FleetFull;
    return FirstFreeAirport() ? Refusal::None : Refusal::NoFreeAirport;
}

PlaneMarket::Refusal PlaneMarket::RefusalOf(int tier, Refusal room) const {
    if (room != Refusal::None) return room;
    return CanAfford(tier) ? Refusal::None : Refusal::NotEnoughMoney;
}

PlaneMarket::Refusal PlaneMarket::RefusalOf(int tier) const { return RefusalOf(tier, RoomRefusal()); }

void PlaneMarket::ShowRefusal(engine::Button& buy, Refusal refusal) {
    buy.interactable = refusal == Refusal::None;
    engine::Text* caption = buy.disabledMark ? buy.disabledMark->GetComponent<engine::Text>() : nullptr;
    if (caption && refusal != Refusal::None) caption->SetText(CaptionOf(refusal));
}

void PlaneMarket::MarketSwitch() {
    // Previews run over 2 to 5; 1 and 6 are the steps past either end and wrap to 5 and 2. The
    // wrapped preview appears on the next Update.
    switch (market) {
        case 1: market = 5; break;
        case 2: ShowOnly(plane1); break;
        case 3: ShowOnly(plane2); break;
        case 4: ShowOnly(plane3); break;
        case 5: ShowOnly(plane4); break;
        case 6: market = 2; break;
        default: break;
    }
}

void PlaneMarket::ShowOnly(const engine::Ref<engine::Node>& shown) {
    // Compares the addresses of the fields, not the nodes, so the argument must be one of these
    // four members; a copied Ref would hide all previews.
    for (const engine::Ref<engine::Node>* preview : {&plane1, &plane2, &plane3, &plane4})
        if (*preview) (*preview)->SetActive(preview == &shown);
}

void PlaneMarket::LevelOne() { Buy(1); }
void PlaneMarket::LevelTwo() { Buy(2); }
void PlaneMarket::LevelThree() { Buy(3); }
void PlaneMarket::LevelFour() { Buy(4); }

float PlaneMarket::*PlaneMarket::PriceField(int tier) {
    switch (tier) {
        case 1: return &PlaneMarket::priceOne;
        case 2: return &PlaneMarket::priceTwo;
        case 3: return &PlaneMarket::priceThree;
        default: return &PlaneMarket::priceFour;
    }
}

// Prices are loaded and raised through PriceOf and KeyOf with the same tier, so this mapping must
// stay in step with PriceField, or a price would be stored under another tier's key.
const engine::StoreKey<float>& PlaneMarket::KeyOf(int tier) const {
    switch (tier) {
        case 1: return keys::priceOne;
        case 2: return keys::priceTwo;
        case 3: return keys::priceThree;
        default: return keys::priceFour;
    }
}

// Only open cities count: a plane parked at a locked one would stay out of sight and out of reach,
// and would not come back at the next launch.
engine::Node* PlaneMarket::FirstFreeAirport() const {
    // The upper bound is included, so a levelCount of 3 tries indices 0 to 3; the lowest free
    // index wins.
    for (int index = 0; index <= lc->levelCount; ++index) {
        const AirPort* airport = lc->AirportAt(index);
        if (airport && !airport->inFly && !airport->plane && !airport->IP) return &airport->GetNode();
    }
    return nullptr;
}

void PlaneMarket::Buy(int tier) {
    // Passing this proves lc and gm are set, which the rest of the purchase uses without a check.
    if (RefusalOf(tier) != Refusal::None) return;
    // Read before RaisePrice changes the field, so the player pays the price the plane was offered
    // at.
    const float cost = PriceOf(tier);
    engine::Node* spot = FirstFreeAirport();
    if (!spot) return;
    engine::Node* model = engine::Instantiate(engine::Resources::Load(ModelPath(tier)), spot->Position(), engine::Euler(kParkedEuler), spot);
    PlaneController* pc = model ? model->GetComponent<PlaneController>() : nullptr;
    // Nothing is recorded or charged before this point, so a bad model can be destroyed with
    // fleet, airport and money untouched.
    if (!pc) {
        engine::Log::Warning("PlaneMarket: [" + ModelPath(tier) + "] is not a plane model, nothing bought");
        if (model) engine::DestroyImmediate(model);
        return;
    }
    if (tier == 1 && Hud()) Hud()->PSalesClose();
    AirPort& airport = *spot->GetComponent<AirPort>();
    airport.plane = model;
    airport.current = model;
    pc->PlaneAirport = spot;
    airport.planeType = tier;
    airport.empty = false;
    model->SetLocalScale(engine::Vec3(pc->normalScale));
    lc->Planes.emplace_back(model);
    // Taken after the append, so numbers start at 1: the third plane gets 3.
    pc->savemoney = static_cast<int>(lc->Planes.size());
    ++lc->totalPlane;
    airport.buyOrder = lc->totalPlane;
    if (tier != 1 && Hud()) Hud()->PSalesClose();
    if (GuidedTutorial::Running()) {
        GuidedTutorial::instance->CloseBuyPanel();
        if (Hud()) Hud()->SalesCloseTuto();
        if (tier == 1) keys::tuto.Write(1);
    }
    // The money's flush carries the new plane and the raised price, so a stop right after the
    // purchase finds either neither or all of it.
    airport.SaveState();
    RaisePrice(tier);
    gm->AddMoney(-engine::TruncToInt(cost));
    // Last, so listeners find the fleet, price and money already updated.
    onPurchase.Invoke();
}

void PlaneMarket::RaisePrice(int tier) {
    float& current = PriceOf(tier);
    // The new plane is already in the list here. A first-tier purchase that brings the fleet to 1
    // leaves the price as it was; one that brings it to 2 adds kTierRaise. The fourth tier is
    // multiplied instead.
    if (tier == 4) current *= kTopTierFactor;
    else if (tier != 1 || lc->Planes.size() > 1) current += kTierRaise;
    KeyOf(tier).Write(current);
}

int PlaneMarket::KnownTier(int tier, const std::string& storedAs) {
    // A tier of 0 becomes 1 and one above kTiers becomes kTiers, with a warning; a valid tier
    // passes silently.
    const int known = std::clamp(tier, 1, kTiers);
    if (known != tier)
        engine::Log::Warning("PlaneMarket: [" + storedAs + "] tier " + std::to_string(tier) +
                             " is not a plane tier, taken as " + std::to_string(known));
    return known;
}

void PlaneMarket::ResourcesPlane(int _value, engine::Node* _pos) {
    // The node goes in as a Ref, since the airport may be gone when the coroutine resumes at the
    // end of the frame.
    if (_pos) StartCoroutine(Rebuild(_value, _pos), "ResourcesPlane");
}

engine::Routine PlaneMarket::Rebuild(int tier, engine::Ref<engine::Node> airportNode) {
    co_await engine::EndOfFrame();
    AirPort* airport = airportNode ? airportNode->GetComponent<AirPort>() : nullptr;
    if (!airport || !lc) co_return;
    engine::Node* model = engine::Instantiate(engine::Resources::Load(ModelPath(tier)), airportNode->Position(), engine::Euler(kParkedEuler));
    PlaneController* pc = model ? model->GetComponent<PlaneController>() : nullptr;
    if (!pc) {
        engine::Log::Warning("PlaneMarket: [" + ModelPath(tier) + "] is not a plane model, the stored plane is not rebuilt");
        if (model) engine::DestroyImmediate(model);
        co_return;
    }
    engine::Tween::Move(*model, engine::Vec3(0.0f), kRebuildMove);
    model->SetParent(airport->ParkingSlot(), true);
    engine::Tween::LocalMove(*model, engine::Vec3(0.0f), kRebuildMove);
    airport->plane = model;
    airport->current = model;
    airport->empty = false;
    pc->PlaneAirport = airportNode.Get();
    lc->Planes.emplace_back(model);
    pc->savemoney = static_cast<int>(lc->Planes.size());
    model->SetLocalScale(engine::Vec3(pc->normalScale));
    // Set to the list size, so the next purchase counts on from the rebuilt fleet: with 4 planes
    // listed, its buyOrder is 5.
    lc->totalPlane = static_cast<int>(lc->Planes.size());
    engine::Ref<engine::Node> placed = model;
    co_await engine::WaitForSeconds(kRebuildSettle);
    // Tested again because the plane may have been destroyed during the wait.
    if (placed) engine::Tween::LocalMove(*placed, engine::Vec3(0.0f), kRebuildSettle);
}

}  // namespace skyroutes
