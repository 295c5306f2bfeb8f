/*
 * Carries planes between cities and stores what a launch needs to pick them up again. Picking a
 * plane prices the legs from its city and leaves each price on the destination. LeavePlane then
 * runs on the destination: it takes the plane over, has the departure create the flight, and
 * records the trip. ApplyPlane turns the arrived plane into a parked one, and EndTrip saves both
 * cities before the trip is removed. During a flight the destination already holds the plane, and
 * `inFly` tells it from a parked one. At launch ResourcesSpawn rebuilds a parked plane and
 * RestartLeavePlane a flight.
 */
#include "game/flights/AirPort.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tween.h"
#include "game/economy/GamePanel.h"
#include "game/economy/PlaneMarket.h"
#include "game/flights/CityScroll.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/flights/PlaneController.h"
#include "game/flights/TimeAway.h"
#include "game/frame/DataManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/FlightsInProgress.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::Tween;

namespace {

// A trip resumed at launch pays the price stored for its leg; every price the game makes is at least
// 0, so a negative one is a damaged store and pays nothing rather than taking money.
int StoredPrice(const engine::StoreKey<int>& key) {
    const int stored = key.Read();
    if (stored >= 0) return stored;
    engine::Log::Warning("AirPort: [" + key.name + "] " + std::to_string(stored) + " is negative, taken as 0");
    return 0;
}

}  // namespace

// The keys are built from airportsNumber, so it must be set before this runs. The tier is read
// only when a purchase is stored here, even under a number of the wrong type; otherwise it is 0,
// which stands for no plane.
void AirPort::Awake() {
    planeSpeed = keys::savespd(airportsNumber).Read();
    fakeTime = keys::savefaketime(airportsNumber).Read();
    MaxTimeAtOtherAirport = keys::maxtimeAirport(airportsNumber).Read();
    const engine::StoreKey<int> order = keys::order(airportsNumber);
    buyOrder = order.Read();
    unnumberedPlane = order.HoldsAnotherType();
    planeType = buyOrder != 0 || unnumberedPlane ? keys::PlaneTier(planeTypeSave).Read() : 0;
    storedTier = planeType;
}

// Cities grow in when they first appear.
void AirPort::Start() {
    lc = LevelContainer::instance;
    airportPrice = StoredPrice(keys::price(airportsNumber));
    Tween::Scale(GetNode(), kShownScale, 1.0f).SetDelay(0.2f).SetEase(engine::Ease::OutBounce).SetMotion(engine::Motion::Decorative);
    StartCoroutine(FlyingSaver(), "FlyingSaver");
}

void AirPort::Update() {
    if (PlaneController* pc = ParkedController()) planeSpeed = pc->planeSpeed;
    if (moneyText) moneyText->SetText(priceText.Of(airportPrice));
}

// Waits before it saves, so this loop leaves the values found at launch in the store for the first
// half second.
engine::Routine AirPort::FlyingSaver() {
    while (true) {
        co_await engine::WaitForSeconds(kSaveEvery);
        SaveState();
    }
}

void AirPort::SaveState() {
    keys::savespd(airportsNumber).Write(planeSpeed);
    keys::savefaketime(airportsNumber).Write(fakeTime);
    keys::order(airportsNumber).Write(buyOrder);
    // A parked plane's own level replaces planeType. During a flight it must not, because the
    // destination already holds the plane then and would store its tier as if it had landed.
    if (PlaneController* pc = ParkedController(); pc && !inFly) planeType = pc->planeLevel;
    if (!planeTypeSave.empty()) keys::PlaneTier(planeTypeSave).Write(planeType);
}

// With kSelectRule a leg of 1.0 shows 1300 and one of 2.0 shows 8000; a leg of exactly 1.75 is
// already far and shows 7000.
int AirPort::DisplayedDistance(float d, float scaleNear, const LegRule& rule) {
    return engine::FloorToInt(d * (d < rule.nearBelow ? scaleNear : rule.scaleFar));
}

int AirPort::LegPrice(float d, float income, int extra, const LegRule& rule) {
    const bool nearLeg = d < rule.nearBelow;
    const float products = nearLeg ? d * rule.perUnitNear + income * rule.incomeNear
                                   : d * rule.perUnitFar + income * rule.incomeFar;
    return engine::FloorToInt(products + static_cast<float>(extra));
}

// Measures to the city's icon when it has one, else to its node. Each call overwrites `distance`
// and `meters` here, so after a loop they hold the last leg, while each destination keeps its own.
float AirPort::MeasureLeg(AirPort& other, float scaleNear, const LegRule& rule) {
    const engine::Vec3 end = other.cityIcon ? other.cityIcon->Position() : other.GetNode().Position();
    distance = glm::length(GetNode().Position() - end);
    meters = static_cast<float>(DisplayedDistance(distance, scaleNear, rule));
    other.distance = distance;
    other.meters = meters;
    if (other.distanceText) other.distanceText->SetText(engine::FormatInt(static_cast<int>(meters)) + " km");
    return distance;
}

// Without a parked plane the legs are still priced, with income and bonus at 0.
void AirPort::PriceEveryLeg(const LegRule& rule, float scaleNear) {
    const PlaneController* pc = ParkedController();
    const float income = pc ? pc->incomeValue : 0.0f;
    const int extra = pc ? pc->extraTypeMoney : 0;
    for (const engine::Ref<engine::Node>& node : lc->Airports) {
        AirPort* other = node ? node->GetComponent<AirPort>() : nullptr;
        // A city with a flight on its way keeps its airportPrice, which belongs to that trip.
        if (!other || other->inFly) continue;
        const float d = MeasureLeg(*other, scaleNear, rule);
        // The whole price is kept: as a float and back, one at the limit would wrap to the lowest.
        const int legPrice = LegPrice(d, income, extra, rule);
        price = static_cast<float>(legPrice);
        if (other->moneyText) other->moneyText->SetText(engine::FormatInt(legPrice));
        // Kept as well as shown: the city's Update rewrites its label from airportPrice each
        // frame, and LeavePlane stores it as the price of the trip.
        other->airportPrice = legPrice;
    }
}

void AirPort::SelectedPlane() {
    if (!lc) return;
    HapticMedium(false);
    RotateAirportIcon();
    lc->clickedAirport = &GetNode();
    TweenPlaneToSelectScale();
    for (const engine::Ref<engine::Node>& panel : lc->Informations)
        if (panel) panel->SetActive(true);
    // The tutorial changes only the distance shown: a leg of 1.0 reads 900 instead of 1300, while
    // its price stays the same because LegPrice takes no scale.
    PriceEveryLeg(kSelectRule, GuidedTutorial::Running() ? kTutorialScaleNear : kSelectRule.scaleNear);
    // Clears the length of the last leg measured, which the pricing loop left behind.
    distance = 0.0f;
    ShowInformation(false);
}

void AirPort::VIPSelectedPlane() {
    if (!lc) return;
    HapticMedium(true);
    RotateAirportIcon();
    lc->clickedAirport = &GetNode();
    TweenPlaneToSelectScale();
    PriceEveryLeg(kVipRule, kVipRule.scaleNear);
    distance = 0.0f;
}

// Only distances are measured again. The prices stay as Start read them, since kRestartRule has no
// rates to price with. The halfFly mark set here is cleared by RestartLeavePlane.
void AirPort::SelecetRestart(PlaneController& pc) {
    if (!lc) return;
    if (ItemPlane* card = pc.Card()) card->halfFly = true;
    price = static_cast<float>(airportPrice);
    for (const engine::Ref<engine::Node>& node : lc->Airports)
        if (AirPort* other = node ? node->GetComponent<AirPort>() : nullptr)
            MeasureLeg(*other, kRestartRule.scaleNear, kRestartRule);
}

void AirPort::RotateAirportIcon() {
    if (!cityIcon) return;
    Tween::LocalRotate(*cityIcon, engine::Vec3(0.0f, 360.0f, 0.0f), 1.0f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutQuart)
        .SetMotion(engine::Motion::Decorative);
}

void AirPort::TweenPlaneToSelectScale() {
    if (PlaneController* pc = ParkedController()) Tween::Scale(*plane, pc->selectScale, kSelectSeconds);
}

// Runs on the destination: `_transform` is the departure and `_targetAir` must be this airport.
// The checks come before the first change, so a refused call leaves both cities as they were.
void AirPort::LeavePlane(engine::Node* _transform, AirPort* _targetAir) {
    AirPort* start = _transform ? _transform->GetComponent<AirPort>() : nullptr;
    if (!start || !_targetAir || _targetAir != this) return;
    PlaneController* model = start->ParkedController();
    if (!model) return;
    AirPort& s = *start;
    if (GuidedTutorial::Running()) GuidedTutorial::instance->GoTarget();
    if (ItemPlane* card = model->Card()) card->Reset();
    inFly = true;
    HapticMedium(false);
    RotateAirportIcon();
    // Kept before they are cleared below, for the trip record written at the end.
    const int leavingType = s.planeType;
    const int leavingOrder = s.buyOrder;
    s.planeType = 0;
    EmptyDestinationList();
    // CreatePlane and CreateLine read jetPrefab, `end` and planeSpeed from the departure, and
    // CreatePlane reads `current` from the destination, so all four must be set before those
    // calls.
    current = &model->GetNode();
    s.jetPrefab = model->planeLevel >= 0 && model->planeLevel < static_cast<int>(planesArray.size())
                      ? planesArray[static_cast<std::size_t>(model->planeLevel)] : std::string();
    s.end = cityT;
    // The departure's copy of the speed is refreshed once a frame; a plane sent in the frame its
    // card first fed it would otherwise leave at the old copy (0 for a new plane: a flight without end).
    s.planeSpeed = model->planeSpeed;
    s.CreatePlane(*this, s);
    s.CreateLine(*this, s);
    keys::price(airportsNumber).Write(airportPrice);
    onInformation = true;
    // A plane sent within the moment its selection grows it would otherwise be grown back, and sit
    // shown at the destination for the whole flight.
    Tween::KillTarget(model->GetNode());
    model->GetNode().SetLocalScale(engine::Vec3(0.0f));
    model->GetNode().SetParent(ParkingSlot(), true);
    plane = &model->GetNode();
    ShowOnlyBoundInformation();
    if (s.vip) s.VIPStop();
    target = &s.GetNode();
    IP = nullptr;
    // The departure lets go of the plane before the saves, so it is stored with purchase number 0.
    // The destination takes the number over only in ApplyPlane; until then the trip record carries
    // it.
    s.empty = true;
    s.plane = nullptr;
    s.buyOrder = 0;
    empty = false;
    // The record's flush carries the departure airport's new state with it, so no stop finds the
    // plane both parked and under way.
    s.SaveState();
    SaveState();
    if (FlightsInProgress::instance)
        FlightsInProgress::instance->AppendTrip(leavingType, s.airportsNumber, airportsNumber, leavingOrder);
}

// Called on the departure, with `air` the destination. A wrong template is only logged: LeavePlane
// still goes on to move the plane and record the trip.
void AirPort::CreatePlane(AirPort& air, AirPort& otherAir) {
    engine::Node* flight = engine::Instantiate(jetPrefab, nullptr);
    Jet* jet = flight ? flight->GetComponent<Jet>() : nullptr;
    if (!jet) {
        engine::Log::Warning("AirPort: [" + jetPrefab + "] is not a flight template, the trip flies unseen");
        return;
    }
    PlaneController* pc = air.current ? air.current->GetComponent<PlaneController>() : nullptr;
    // The tier's speed bonus goes to the flight alone; CreateLine passes the bare speed.
    const float bonus = pc ? static_cast<float>(pc->extraTypeSpeed) : 0.0f;
    jet->SetTarget(cityT.Get(), end.Get(), air, otherAir, planeSpeed + bonus);
    if (lc) lc->lastJet = jet;
    onInformation = false;
}

void AirPort::CreateLine(AirPort& _air, AirPort& otherAir) {
    engine::Node* drawn = engine::Instantiate(linePrefab, nullptr);
    Jet* jet = drawn ? drawn->GetComponent<Jet>() : nullptr;
    if (!jet) return;
    _air.line = drawn;
    jet->SetTarget(cityT.Get(), end.Get(), _air, otherAir, planeSpeed);
}

// Called on the destination. It relies on `current` and `target`, which LeavePlane or
// RestartLeavePlane set at departure, and reads the departure from `target` before clearing it.
void AirPort::ApplyPlane() {
    AirPort* start = target ? target->GetComponent<AirPort>() : nullptr;
    PlaneController* pc = current ? current->GetComponent<PlaneController>() : nullptr;
    if (!pc) return;
    if (GuidedTutorial::Running()) GuidedTutorial::instance->TargetFinish();
    AirPort* oldest = pc->oldestAirport ? pc->oldestAirport->GetComponent<AirPort>() : nullptr;
    ShowInformation(false);
    plane = current;
    planeType = pc->planeLevel;
    buyOrder = pc->savemoney;
    // A departure that still carries this plane's number gives it up, so one purchase is not
    // stored at two cities.
    if (start && start->buyOrder == buyOrder) {
        start->buyOrder = 0;
        if (oldest) oldest->IP = nullptr;
    }
    current->SetParent(ParkingSlot(), false);
    current->SetLocalPosition(engine::Vec3(0.0f));
    if (UIManager::instance && UIManager::instance->gamePanel && UIManager::instance->gamePanel->levelbar) {
        engine::ProgressBar& bar = *UIManager::instance->gamePanel->levelbar;
        const float L = static_cast<float>(lc ? lc->levelCount : 0);
        // Each landing adds less as the level count grows: 1.05 at 0, 0.55 at 2 and 0.25 at 8,
        // tending towards 0.05.
        bar.value = bar.value + (1.05f - L / (L + 2.0f));
    }
    if (oldest) {
        // The tier is cleared only if no other plane stands there now.
        if (!oldest->plane) oldest->planeType = 0;
        oldest->IP = nullptr;
        oldest->end = nullptr;
    }
    target = nullptr;
    // Must be cleared before EndTrip, whose SaveState takes the tier from the parked plane only
    // when no flight is under way.
    inFly = false;
}

// Both cities are written before the trip is removed, so the record does not drop the trip while
// the store still lacks the plane's arrival.
void AirPort::EndTrip(AirPort* start) {
    SaveState();
    if (start) start->SaveState();
    if (start && FlightsInProgress::instance) FlightsInProgress::instance->RemoveTrip(start->airportsNumber, airportsNumber);
}

// Works only on its arguments, `_cp` as departure and `_tp` as destination, whichever airport it
// is called on. Unlike LeavePlane it appends no trip and leaves the purchase numbers alone. A tier
// outside the destination's templates gives an empty path, which CreatePlane then tries to load.
void AirPort::RestartLeavePlane(AirPort& _cp, AirPort& _tp, PlaneController& _pc, int jetType) {
    AirPort& s = _cp;
    AirPort& d = _tp;
    d.inFly = true;
    HapticMedium(true);
    EmptyDestinationList();
    s.jetPrefab = jetType >= 0 && jetType < static_cast<int>(d.planesArray.size())
                      ? d.planesArray[static_cast<std::size_t>(jetType)] : std::string();
    s.end = d.cityT;
    d.current = &_pc.GetNode();
    s.CreatePlane(d, s);
    s.CreateLine(d, s);
    keys::price(d.airportsNumber).Write(d.airportPrice);
    d.onInformation = true;
    d.ShowOnlyBoundInformation();
    s.empty = true;
    d.empty = false;
    d.target = &s.GetNode();
    d.IP = nullptr;
    if (ItemPlane* card = _pc.Card()) card->halfFly = false;
    // Another plane may be parked at the departure, in which case the city is handed back to it.
    // `end` can be cleared only here, after the flight and its line have read it.
    if (PlaneController* other = s.GetNode().GetComponentInChildren<PlaneController>(true); other && other != &_pc) {
        s.plane = &other->GetNode();
        s.current = &other->GetNode();
        s.end = nullptr;
        s.empty = false;
    }
    d.plane = d.current;
}

void AirPort::Renumber(int number, const std::string& why) {
    const std::string stored = unnumberedPlane ? "purchase number" : "purchase number " + std::to_string(buyOrder);
    engine::Log::Warning("AirPort: [" + keys::order(airportsNumber).name + "] " + stored + " " + why + ", renumbered " +
                         std::to_string(number));
    buyOrder = number;
    unnumberedPlane = false;
}

// The tier as the launch found it: a trip rebuilt at this airport before its parked plane may have
// been through the save cycle by then, or restarted within this frame, and changed `planeType`.
// Only an airport whose stored purchase number names a plane is asked, so its tier must name one too.
void AirPort::ResourcesSpawn() {
    storedTier = PlaneMarket::KnownTier(storedTier, planeTypeSave);
    planeType = storedTier;
    StartCoroutine(SpawnAtEndOfFrame(), "ResourcesSpawn");
}

engine::Routine AirPort::SpawnAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // A tier of 0 means no plane, so nothing is built.
    if (storedTier != 0 && PlaneMarket::instance) PlaneMarket::instance->ResourcesPlane(storedTier, &GetNode());
}

void AirPort::VIPActive() {
    viptime = kVipSeconds;
    if (VIPCustomer) VIPCustomer->SetActive(true);
    if (cityIcon) cityIcon->SetActive(false);
    vipstop = false;
    StartCoroutine(VIPCustomerTimer(), "VIPCustomerTimer");
}

// The count falls before it is shown, so from 60 the first label reads 00:59, and at 0 the
// customer leaves. VIPStop does not end the loop at once but at its next tick.
engine::Routine AirPort::VIPCustomerTimer() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        --viptime;
        ShowVipLabel(true);
        if (viptime <= 0) {
            VIPDeActive();
            co_return;
        }
        if (vipstop) co_return;
    }
}

void AirPort::ShowVipLabel(bool shown) const {
    if (!VIPCustomer || VIPCustomer->ChildCount() <= kVipLabelChild) return;
    engine::Node& label = *VIPCustomer->Child(kVipLabelChild);
    label.SetActive(shown);
    if (engine::Text* text = label.GetComponent<engine::Text>()) text->SetText("00:" + engine::FormatTwoDigits(viptime));
}

// Ends the countdown but leaves the customer standing and `vip` set; VIPDeActive is what removes
// both.
void AirPort::VIPStop() {
    vipstop = true;
    if (VIPCustomer && VIPCustomer->ChildCount() > kVipLabelChild) VIPCustomer->Child(kVipLabelChild)->SetActive(false);
}

void AirPort::VIPDeActive() {
    if (VIPCustomer) VIPCustomer->SetActive(false);
    if (cityIcon) cityIcon->SetActive(true);
    TimeAway::RestartVip();
    vip = false;
}

void AirPort::ShowInformation(bool shown) const {
    if (information) information->SetActive(shown);
}

// A city whose onInformation is set keeps its panel, so the destinations of other flights stay
// labelled. LeavePlane sets the flag on the destination, and CreatePlane clears it on the
// departure.
void AirPort::ShowOnlyBoundInformation() const {
    if (lc)
        for (const engine::Ref<engine::Node>& node : lc->Airports)
            if (const AirPort* other = node ? node->GetComponent<AirPort>() : nullptr; other && !other->onInformation)
                other->ShowInformation(false);
    ShowInformation(true);
}

// With true, the pulse is dropped when the vibration setting is off; with false, it is sent
// whatever the setting.
void AirPort::HapticMedium(bool onlyWithVibration) {
    if (onlyWithVibration && DataManager::instance && !DataManager::instance->vibration) return;
    engine::Haptics::Medium();
}

void AirPort::EmptyDestinationList() {
    if (CityScroll::instance) CityScroll::instance->Clear();
}

// Falls back on the airport's own node when that child does not exist, so a plane always gets a
// parent.
engine::Node* AirPort::ParkingSlot() const {
    return GetNode().ChildCount() > kParkingChild ? GetNode().Child(kParkingChild) : &GetNode();
}

PlaneController* AirPort::ParkedController() const { return parked.On(plane.Get()); }

engine::Text* AirPort::NameLabelOf(const engine::Node& airport) {
    const engine::Node* holder = airport.ChildCount() > kNameHolderChild ? airport.Child(kNameHolderChild) : nullptr;
    if (!holder || holder->ChildCount() == 0) return nullptr;
    return holder->Child(0)->GetComponent<engine::Text>();
}

}  // namespace skyroutes
