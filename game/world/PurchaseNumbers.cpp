// PurchaseNumbers: numbers already unique and within the fleet stay; the others take the free ones
// in the order of what was stored, so the planes keep their order of purchase as far as it is known.
#include "game/world/PurchaseNumbers.h"

#include <algorithm>
#include <string>

#include "game/flights/AirPort.h"
#include "game/world/FlightsInProgress.h"

namespace skyroutes {

namespace {

// A parked plane or a trip of the loaded record, with the number it was stored under (0: none
// that is a whole number).
struct Holder {
    AirPort* airport = nullptr;
    int trip = -1;
    int stored = 0;
};

bool ParkedUnder(const std::vector<Holder>& parked, int number) {
    return number != 0 && std::any_of(parked.begin(), parked.end(), [number](const Holder& h) { return h.stored == number; });
}

std::string WhyRenumbered(const Holder& holder, int fleet, bool duplicate) {
    if (holder.airport && holder.airport->unnumberedPlane) return "is no whole number";
    if (duplicate) return "is another plane's as well";
    return "is not one of the fleet's 1 to " + std::to_string(fleet);
}

}  // namespace

int PurchaseNumbers::Repair(const std::vector<engine::Ref<AirPort>>& airports, FlightsInProgress* record) {
    std::vector<Holder> parked;
    for (const engine::Ref<AirPort>& airport : airports)
        if (airport && (airport->buyOrder != 0 || airport->unnumberedPlane)) parked.push_back({airport.Get(), -1, airport->buyOrder});
    std::vector<Holder> holders = parked;
    std::vector<int> doubled;
    const std::vector<int> noTrips;
    const std::vector<int>& trips = record ? record->LoadedPlaneOrder() : noTrips;
    const std::size_t whole = record ? std::min(record->LoadedTrips(), trips.size()) : 0;
    for (std::size_t i = 0; i < whole; ++i) {
        if (ParkedUnder(parked, trips[i])) doubled.push_back(static_cast<int>(i));
        else holders.push_back({nullptr, static_cast<int>(i), trips[i]});
    }

    const int fleet = static_cast<int>(holders.size());
    std::vector<bool> taken(static_cast<std::size_t>(fleet) + 1, false);
    std::vector<Holder*> unplaced;
    for (Holder& holder : holders) {
        const bool within = holder.stored >= 1 && holder.stored <= fleet;
        if (within && !taken[static_cast<std::size_t>(holder.stored)]) taken[static_cast<std::size_t>(holder.stored)] = true;
        else unplaced.push_back(&holder);
    }
    std::stable_sort(unplaced.begin(), unplaced.end(), [](const Holder* a, const Holder* b) { return a->stored < b->stored; });
    int next = 1;
    for (Holder* holder : unplaced) {
        while (taken[static_cast<std::size_t>(next)]) ++next;
        taken[static_cast<std::size_t>(next)] = true;
        const bool duplicate = holder->stored >= 1 && holder->stored <= fleet;
        const std::string why = WhyRenumbered(*holder, fleet, duplicate);
        if (holder->airport) holder->airport->Renumber(next, why);
        else record->RenumberLoadedTrip(holder->trip, next, why);
    }
    // From the last, so that the positions still to drop stay where they were loaded.
    for (auto it = doubled.rbegin(); it != doubled.rend(); ++it) record->DropLoadedTrip(*it, "is parked as well");
    return fleet;
}

}  // namespace skyroutes
