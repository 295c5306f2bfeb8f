/*
 * Fills the destination list with rows cloned from one template and takes them down again. Spawn
 * and SpawnVIP both build rows through FillRow, which ties a row to its airport and to the card of
 * the plane to be sent. Spawn then hides the rows that plane cannot use, while SpawnVIP draws one
 * free airport at random. Neither removes earlier rows, so Exit or Clear has to run before the
 * list is filled again.
 */
#include "game/flights/CityScroll.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/math/Numbers.h"
#include "engine/tween/Tween.h"
#include "game/flights/AirPort.h"
#include "game/flights/ItemButton.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

void CityScroll::Awake() {
    if (!instance) instance = this;
}

void CityScroll::Start() { lc = LevelContainer::instance; }

void CityScroll::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// The quotient is cut to a whole number, so 1000 meters at speed 300 gives 3; a speed of zero or
// less gives 0 instead of dividing.
std::string CityScroll::FlightTime(float meters, float speed) {
    return ItemPlane::FlightTimeText(speed > 0.0f ? engine::TruncToInt(meters / speed) : 0);
}

ItemButton* CityScroll::FillRow(AirPort& airport, PlaneController& pc, ItemPlane& ip) {
    engine::Node* node = engine::Instantiate(kRowTemplate, content ? content.Get() : &GetNode());
    ItemButton* row = node ? node->GetComponent<ItemButton>() : nullptr;
    if (!row) {
        engine::Log::Warning("CityScroll: [" + std::string(kRowTemplate) + "] is not a destination row");
        // A clone without an ItemButton is removed at once, so it does not stay among the rows.
        if (node) engine::DestroyImmediate(node);
        return nullptr;
    }
    node->SetLocalScale(engine::Vec3(0.0f));
    engine::Tween::Scale(*node, 1.0f, kRowGrowSeconds).SetMotion(engine::Motion::Decorative);
    if (row->name && airport.cityName) row->name->SetText(airport.cityName->GetText());
    if (row->reward) row->reward->SetText(engine::FormatInt(airport.airportPrice));
    if (row->icon) row->icon->sprite = airport.cityVectorIcon;
    row->air = &airport;
    row->IP = &ip;
    if (row->time) row->time->SetText(FlightTime(airport.meters, pc.planeSpeed));
    planeC = &pc;
    return row;
}

// Matches by airport pointer first, then by equal city name text, which the row carries only once
// FillRow has run.
bool CityScroll::IsOwnAirport(const ItemButton& row, const PlaneController& pc) {
    const AirPort* own = pc.PlaneAirport ? pc.PlaneAirport->GetComponent<AirPort>() : nullptr;
    if (!own) return false;
    if (own == row.air.Get()) return true;
    return own->cityName && row.name && own->cityName->GetText() == row.name->GetText();
}

void CityScroll::Spawn(int value, PlaneController& pc, ItemPlane& ip) {
    LevelContainer* world = LevelContainer::instance.Get();
    if (!world) return;
    // Runs from value down to 0 inclusive, so 3 tries airports 3, 2, 1 and 0, and a negative value
    // makes no row.
    for (int k = value; k >= 0; --k) {
        AirPort* airport = world->AirportAt(k);
        ItemButton* row = airport ? FillRow(*airport, pc, ip) : nullptr;
        if (!row) continue;
        const bool taken = IsOwnAirport(*row, pc) || !airport->empty;
        const bool outOfRange = airport->meters > static_cast<float>(pc.maxDistance);
        const bool vipDeparture = airport->IP && airport->IP->vip;
        // Unusable rows are only switched off and stay in the list until DestroyRows; a distance
        // equal to maxDistance still counts as in range.
        if (taken || outOfRange || vipDeparture) row->GetNode().SetActive(false);
    }
}

void CityScroll::SpawnVIP(PlaneController& pc, ItemPlane& ip) {
    vipc = &pc;
    vipip = &ip;
    LevelContainer* world = LevelContainer::instance.Get();
    if (!world) return;
    // Drawing only among the free airports ends the draw, also when none is free.
    const AirPort* own = pc.PlaneAirport ? pc.PlaneAirport->GetComponent<AirPort>() : nullptr;
    std::vector<AirPort*> free;
    for (int k = 0; k < world->levelCount; ++k)
        if (AirPort* airport = world->AirportAt(k); airport && airport != own && airport->empty) free.push_back(airport);
    if (free.empty()) {
        Exit();
        return;
    }
    // The upper bound has to be exclusive here: three free airports need an index from 0 to 2.
    AirPort& drawn = *free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    if (ItemButton* row = FillRow(drawn, pc, ip); row && row->vipicon) row->vipicon->SetActive(true);
}

void CityScroll::Exit() {
    DestroyRows();
    LevelContainer* world = LevelContainer::instance.Get();
    if (world) {
        for (const engine::Ref<engine::Node>& node : world->Airports)
            if (AirPort* airport = node ? node->GetComponent<AirPort>() : nullptr;
                airport && !airport->onInformation && airport->information)
                airport->information->SetActive(false);
        AirPort* picked = world->clickedAirport ? world->clickedAirport->GetComponent<AirPort>() : nullptr;
        if (picked && picked->plane) engine::Tween::Scale(*picked->plane, 1.0f, 0.3f);
    }
    GetNode().SetActive(false);
}

void CityScroll::Clear() {
    DestroyRows();
    GetNode().SetActive(false);
}

void CityScroll::DestroyRows() {
    engine::Node* rows = content ? content.Get() : nullptr;
    if (!rows) return;
    // Walking forward by index needs Destroy to leave the child in place for now; if it were
    // detached at once, every second row would be skipped.
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
        rows->Child(i)->SetActive(false);
        engine::Destroy(rows->Child(i));
    }
}

}  // namespace skyroutes
