// HalfFlights: the record of every trip under way, kept in the store so that a trip in the air
// when the app stops flies on at the next launch. Four parallel lists describe the trips; their
// copies as loaded at launch are what the resumed trips are rebuilt from.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/FlightsInProgress.h"

namespace skyroutes {

class AirPort;
class LevelContainer;
class PlaneController;

class HalfFlights : public engine::Component, public FlightsInProgress {
public:
    static constexpr float kRestartDelay = 0.35f;
    static constexpr float kSlotMove = 0.1f;

    static inline engine::Ref<HalfFlights> instance;

    engine::Ref<LevelContainer> lc;
    std::vector<int> StartHalf;
    std::vector<int> EndHalf;
    std::vector<int> PlaneTypeHalf;
    std::vector<int> PlaneOrder;
    std::vector<int> StartHalf2;
    std::vector<int> EndHalf2;
    std::vector<int> PlaneTypeHalf2;
    std::vector<int> PlaneOrder2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SaveIntList();
    void LoadIntList();
    void CreateHalfPlane(int id);
    void RestartFlying(int i);

    // FlightsInProgress
    const std::vector<int>& LoadedPlaneOrder() const override { return PlaneOrder2; }
    std::size_t LoadedTrips() const override;
    void StartingHalfFlight(int id) override;
    void AppendTrip(int planeType, int startAirport, int endAirport, int planeOrder) override;
    void RemoveTrip(int startAirport, int endAirport) override;
    void DropLoadedTrip(int a, const std::string& why) override;
    void RenumberLoadedTrip(int a, int number, const std::string& why) override;

private:
    // True when `id` names an entry of the loaded lists.
    bool IsLoaded(int id) const;
    // The airport numbered `number` (from 1), or null (logged).
    AirPort* AirportNumbered(int number) const;

    // The airport a loaded trip's plane is rebuilt at: its departure airport when the trip can fly
    // on, else where it can park; null when there is none.
    AirPort* HomeOf(int id) const;
    // An unlocked airport where no stored plane stands and no loaded trip but `id` leaves or lands.
    bool IsFreeFor(const AirPort* airport, int id) const;
    void ParkAt(AirPort& home, PlaneController& pc, int i);

    engine::Routine Resume(int id);
    engine::Routine PlaceHalfPlane(int id);

    // The model rebuilt for each loaded entry: the restart flies that one, since the departure
    // airport may meanwhile hold another plane that landed there while the trip was under way.
    std::vector<engine::Ref<engine::Node>> halfPlanes;
};

}  // namespace skyroutes
