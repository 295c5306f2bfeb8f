#include "game/flights/HalfFlights.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/Store.h"
#include "engine/tween/Tween.h"
#include "game/economy/PlaneMarket.h"
#include "game/flights/AirPort.h"
#include "game/flights/Fliyng.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/flights/PlaneController.h"
#include "game/frame/StoreKeys.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {

const engine::Vec3 kHalfPlaneEuler{0.0f, 90.0f, -90.0f};

// Entries stored with their value already are left as they are: a trip appended or removed
// changes few of them, and writing every one again made each departure rewrite the whole record.
void WriteEntries(const engine::KeyFamily<int>& entry, const std::vector<int>& list) {
    const engine::Store& store = engine::Store::Main();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::StoreKey<int> key = entry(static_cast<int>(i));
        if (store.Get(key.name) != engine::StoreValue(list[i])) key.Write(list[i]);
    }
}

// Every save writes each entry below its count, so a missing one means a damaged store: the list
// ends there, and a count far beyond what is stored cannot stall the launch.
std::vector<int> ReadList(const engine::StoreKey<int>& count, const engine::KeyFamily<int>& entry) {
    std::vector<int> list;
    const int n = count.Read();
    for (int i = 0; i < n; ++i) {
        const engine::StoreKey<int> key = entry(i);
        if (!key.Has()) {
            engine::Log::Warning("HalfFlights: [" + count.name + "] is " + std::to_string(n) + " but [" + key.name +
                                 "] is missing, the list ends there");
            break;
        }
        list.push_back(key.Read());
    }
    return list;
}

// Entry i of the four lists is one trip; lists of unequal length (a damaged store) keep only the
// trips that are whole, so that a trip appended lines up in all four. The dropped entries' keys
// stay in the store.
void KeepWholeTrips(std::vector<int>& a, std::vector<int>& b, std::vector<int>& c, std::vector<int>& d) {
    const std::size_t whole = std::min({a.size(), b.size(), c.size(), d.size()});
    if (std::max({a.size(), b.size(), c.size(), d.size()}) == whole) return;
    engine::Log::Warning("HalfFlights: [flights in progress] lists of unequal length, the first " +
                         std::to_string(whole) + " trips are kept");
    for (std::vector<int>* list : {&a, &b, &c, &d}) list->resize(whole);
}

void Show(const engine::Ref<engine::Node>& view, bool shown) {
    if (view) view->SetActive(shown);
}

}  // namespace

// The record is loaded before any start step, so the world's launch sequence finds it filled.
void HalfFlights::Awake() {
    if (!instance) instance = this;
    FlightsInProgress::instance = this;
    LoadIntList();
}

void HalfFlights::Start() { lc = LevelContainer::instance; }

void HalfFlights::OnDestroy() {
    if (FlightsInProgress::instance == this) FlightsInProgress::instance = nullptr;
}

void HalfFlights::SaveIntList() {
    keys::targetListCount.Write(static_cast<int>(EndHalf.size()));
    keys::startListCount.Write(static_cast<int>(StartHalf.size()));
    keys::typeListCount.Write(static_cast<int>(PlaneTypeHalf.size()));
    keys::orderListCount.Write(static_cast<int>(PlaneOrder.size()));
    WriteEntries(keys::targetList, EndHalf);
    WriteEntries(keys::startList, StartHalf);
    WriteEntries(keys::typeList, PlaneTypeHalf);
    WriteEntries(keys::orderList, PlaneOrder);
    if (!engine::Store::Main().Save()) engine::Log::Warning("HalfFlights: [flights in progress] not flushed, kept pending");
}

void HalfFlights::LoadIntList() {
    EndHalf = ReadList(keys::targetListCount, keys::targetList);
    StartHalf = ReadList(keys::startListCount, keys::startList);
    PlaneTypeHalf = ReadList(keys::typeListCount, keys::typeList);
    PlaneOrder = ReadList(keys::orderListCount, keys::orderList);
    for (std::size_t i = 0; i < PlaneTypeHalf.size(); ++i)
        PlaneTypeHalf[i] = PlaneMarket::KnownTier(PlaneTypeHalf[i], keys::typeList(static_cast<int>(i)).name);
    StartHalf2.insert(StartHalf2.end(), StartHalf.begin(), StartHalf.end());
    EndHalf2.insert(EndHalf2.end(), EndHalf.begin(), EndHalf.end());
    PlaneTypeHalf2.insert(PlaneTypeHalf2.end(), PlaneTypeHalf.begin(), PlaneTypeHalf.end());
    PlaneOrder2.insert(PlaneOrder2.end(), PlaneOrder.begin(), PlaneOrder.end());
}

void HalfFlights::AppendTrip(int planeType, int startAirport, int endAirport, int planeOrder) {
    KeepWholeTrips(EndHalf, StartHalf, PlaneTypeHalf, PlaneOrder);
    PlaneTypeHalf.push_back(planeType);
    StartHalf.push_back(startAirport);
    EndHalf.push_back(endAirport);
    PlaneOrder.push_back(planeOrder);
    SaveIntList();
}

void HalfFlights::RemoveTrip(int startAirport, int endAirport) {
    // The lists may disagree in length only in a damaged store; the shortest decides.
    const std::size_t n = std::min({StartHalf.size(), EndHalf.size(), PlaneTypeHalf.size(), PlaneOrder.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (StartHalf[i] != startAirport || EndHalf[i] != endAirport) continue;
        const auto at = static_cast<std::ptrdiff_t>(i);
        StartHalf.erase(StartHalf.begin() + at);
        EndHalf.erase(EndHalf.begin() + at);
        PlaneTypeHalf.erase(PlaneTypeHalf.begin() + at);
        PlaneOrder.erase(PlaneOrder.begin() + at);
        SaveIntList();
        return;
    }
}

void HalfFlights::DropLoadedTrip(int a, const std::string& why) {
    if (!IsLoaded(a)) return;
    const auto at = static_cast<std::size_t>(a);
    engine::Log::Warning("HalfFlights: [" + keys::orderList(a).name + "] plane " + std::to_string(PlaneOrder2[at]) + " " +
                         why + ", its trip is dropped");
    for (std::vector<int>* list : {&StartHalf, &EndHalf, &PlaneTypeHalf, &PlaneOrder, &StartHalf2, &EndHalf2,
                                   &PlaneTypeHalf2, &PlaneOrder2})
        if (at < list->size()) list->erase(list->begin() + a);
    SaveIntList();
}

void HalfFlights::RenumberLoadedTrip(int a, int number, const std::string& why) {
    if (!IsLoaded(a)) return;
    const auto at = static_cast<std::size_t>(a);
    engine::Log::Warning("HalfFlights: [" + keys::orderList(a).name + "] purchase number " +
                         std::to_string(PlaneOrder2[at]) + " " + why + ", renumbered " + std::to_string(number));
    PlaneOrder2[at] = number;
    if (at < PlaneOrder.size()) PlaneOrder[at] = number;
    SaveIntList();
}

std::size_t HalfFlights::LoadedTrips() const {
    return std::min({StartHalf2.size(), EndHalf2.size(), PlaneTypeHalf2.size(), PlaneOrder2.size()});
}

bool HalfFlights::IsLoaded(int id) const { return id >= 0 && static_cast<std::size_t>(id) < LoadedTrips(); }

AirPort* HalfFlights::AirportNumbered(int number) const {
    AirPort* airport = lc ? lc->AirportAt(number - 1) : nullptr;
    if (!airport) engine::Log::Warning("HalfFlights: [airport " + std::to_string(number) + "] not in the world, the trip is not resumed");
    return airport;
}

void HalfFlights::StartingHalfFlight(int id) {
    if (!IsLoaded(id)) {
        engine::Log::Warning("HalfFlights: [entry " + std::to_string(id) + "] not in the loaded record, nothing resumed");
        return;
    }
    StartCoroutine(Resume(id), "StartingHalfFlight");
}

engine::Routine HalfFlights::Resume(int id) {
    CreateHalfPlane(id);
    co_await engine::WaitForSeconds(kRestartDelay);
    RestartFlying(id);
}

void HalfFlights::CreateHalfPlane(int id) {
    if (!lc) lc = LevelContainer::instance;
    if (IsLoaded(id)) StartCoroutine(PlaceHalfPlane(id), "CreateHalfPlane");
}

AirPort* HalfFlights::HomeOf(int id) const {
    if (!lc) return nullptr;
    const auto at = static_cast<std::size_t>(id);
    AirPort* s = lc->AirportAt(StartHalf2[at] - 1);
    AirPort* d = lc->AirportAt(EndHalf2[at] - 1);
    if (s && d) return s;
    // A trip that cannot fly on parks its plane where it names, or else at the first unlocked airport
    // free of stored planes and other trips, so that the plane and every later purchase number survive.
    for (AirPort* named : {s, d})
        if (IsFreeFor(named, id)) return named;
    for (int k = 0; k <= lc->levelCount; ++k)
        if (AirPort* free = lc->AirportAt(k); IsFreeFor(free, id)) return free;
    return nullptr;
}

bool HalfFlights::IsFreeFor(const AirPort* airport, int id) const {
    if (!airport || airport->buyOrder != 0) return false;
    const int number = airport->airportsNumber;
    if (number - 1 > lc->levelCount) return false;  // a locked city shows nothing parked there
    for (std::size_t i = 0; i < StartHalf2.size() && i < EndHalf2.size(); ++i)
        if (static_cast<int>(i) != id && (StartHalf2[i] == number || EndHalf2[i] == number)) return false;
    return true;
}

engine::Routine HalfFlights::PlaceHalfPlane(int id) {
    co_await engine::EndOfFrame();
    AirPort* s = HomeOf(id);
    if (!s) {
        engine::Log::Warning("HalfFlights: [entry " + std::to_string(id) +
                             "] leaves no airport to park at, its plane is not rebuilt");
        co_return;
    }
    const std::string path = PlaneMarket::ModelPath(PlaneTypeHalf2[static_cast<std::size_t>(id)]);
    engine::Node* model = engine::Instantiate(engine::Resources::Load(path), s->GetNode().Position(), engine::Euler(kHalfPlaneEuler));
    PlaneController* pc = model ? model->GetComponent<PlaneController>() : nullptr;
    if (!pc) {
        engine::Log::Warning("HalfFlights: [" + path + "] is not a plane model, the trip is not resumed");
        if (model) engine::DestroyImmediate(model);
        co_return;
    }
    engine::Tween::LocalMove(*model, s->ParkingSlot()->LocalPosition(), kSlotMove);
    model->SetParent(&s->GetNode(), true);
    // An earlier trip resumed may be on its way to S: S's plane is then the arriving one, which its
    // landing parks, and this trip's plane only waits at S for its restart.
    if (!s->inFly) {
        s->plane = model;
        s->current = model;
        s->empty = false;
    }
    pc->PlaneAirport = &s->GetNode();
    s->IP = model->GetComponent<ItemPlane>();
    const auto index = static_cast<std::size_t>(id);
    if (halfPlanes.size() <= index) halfPlanes.resize(index + 1);
    halfPlanes[index] = model;
    lc->Planes.emplace_back(model);
    pc->savemoney = static_cast<int>(lc->Planes.size());
    model->SetLocalScale(engine::Vec3(0.0f));
    lc->totalPlane = static_cast<int>(lc->Planes.size());
}

void HalfFlights::RestartFlying(int i) {
    if (!IsLoaded(i) || !lc) return;
    AirPort* home = HomeOf(i);
    if (!home) return;
    // The model rebuilt for this trip, not whichever plane has parked at its airport since.
    const auto index = static_cast<std::size_t>(i);
    engine::Node* model = index < halfPlanes.size() ? halfPlanes[index].Get() : nullptr;
    PlaneController* pc = model ? model->GetComponent<PlaneController>() : nullptr;
    ItemPlane* card = pc ? pc->Card() : nullptr;
    if (!card) {
        engine::Log::Warning("HalfFlights: [airport " + std::to_string(home->airportsNumber) +
                             "] its rebuilt plane has no card, the trip is not resumed");
        return;
    }
    AirPort* s = AirportNumbered(StartHalf2[index]);
    AirPort* d = AirportNumbered(EndHalf2[index]);
    if (!s || !d) {
        ParkAt(*home, *pc, i);
        return;
    }
    // A plane parked at S since binds its own card to S every frame; the flight reads S's card to
    // know it resumes, so it must be this trip's card now.
    s->IP = card;
    s->SelecetRestart(*pc);
    lc->clickedAirport = &s->GetNode();
    pc->oldestAirport = &s->GetNode();
    pc->GetNode().SetParent(&d->GetNode(), true);
    d->RestartLeavePlane(*s, *d, *pc, PlaneTypeHalf2[index]);
    card->jet = lc->lastJet;
    card->fly = lc->lastJet ? lc->lastJet->GetNode().GetComponentInChildren<Fliyng>(true) : nullptr;
    Show(card->Starting, false);
    Show(card->Progress, true);
    // A plane parked at S meanwhile keeps its tier.
    if (!s->plane || s->plane.Get() == model) s->planeType = 0;
}

// A trip from or to an airport the world does not have cannot fly on: its plane stays parked at
// the airport it was rebuilt at, and that airport's save, flushed with the record, keeps it there.
void HalfFlights::ParkAt(AirPort& home, PlaneController& pc, int i) {
    if (home.buyOrder != 0) {
        engine::Log::Warning("HalfFlights: [airport " + std::to_string(home.airportsNumber) +
                             "] holds another plane, the trip's plane is left where it is");
        return;
    }
    const auto at = static_cast<std::size_t>(i);
    pc.GetNode().SetParent(home.ParkingSlot(), false);
    pc.GetNode().SetLocalPosition(engine::Vec3(0.0f));
    pc.GetNode().SetLocalScale(engine::Vec3(pc.normalScale));
    home.buyOrder = pc.savemoney;
    home.planeType = PlaneTypeHalf2[at];
    home.SaveState();
    RemoveTrip(StartHalf2[at], EndHalf2[at]);
    engine::Log::Warning("HalfFlights: [entry " + std::to_string(i) + "] parked at airport " +
                         std::to_string(home.airportsNumber));
}

}  // namespace skyroutes
