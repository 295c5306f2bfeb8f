// FlightsInProgress: what the world needs of the record of flights under way across launches, so it
// can resume them in purchase order at start. The record registers itself here when it is made.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace skyroutes {

class FlightsInProgress {
public:
    virtual ~FlightsInProgress() = default;
    // The purchase number of the plane of each flight in progress as the record was loaded at
    // launch (the record's `PlaneOrder2`), in record order.
    virtual const std::vector<int>& LoadedPlaneOrder() const = 0;
    // How many of those are whole trips that can be resumed: the first ones.
    virtual std::size_t LoadedTrips() const { return LoadedPlaneOrder().size(); }
    // Resumes the flight at position `a` of the loaded record.
    virtual void StartingHalfFlight(int a) = 0;
    // A trip has left: appends it to the record and stores the record. A world without a record
    // (tests of the world alone) keeps no trips.
    virtual void AppendTrip(int planeType, int startAirport, int endAirport, int planeOrder) {
        (void)planeType, (void)startAirport, (void)endAirport, (void)planeOrder;
    }
    // A trip has landed: removes the first entry from `startAirport` to `endAirport`, if any, and
    // stores the record.
    virtual void RemoveTrip(int startAirport, int endAirport) { (void)startAirport, (void)endAirport; }
    // Repairs of the loaded record at launch, before any flight resumes: the flight at position `a`
    // is dropped, or its plane takes purchase number `number`; `why` says what was wrong, for the
    // log line that names the entry's key. Both store the record.
    virtual void DropLoadedTrip(int a, const std::string& why) { (void)a, (void)why; }
    virtual void RenumberLoadedTrip(int a, int number, const std::string& why) { (void)a, (void)number, (void)why; }

    // The record of the running scene, or null; the record clears it when it goes.
    static inline FlightsInProgress* instance = nullptr;
};

}  // namespace skyroutes
