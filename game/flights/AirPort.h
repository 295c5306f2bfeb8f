// AirPort: the component on each city of the globe and the hub of a trip. It prices and measures
// the legs from the airport whose plane was picked, hands the plane from the departure airport to
// the destination, creates the flight and its route line, receives the plane on arrival and grows
// the city bar, carries the VIP customer who may wait here, and saves its own state every half
// second so that a launch can rebuild parked planes and flights in progress.
// Spelt so on purpose (bindings, records and scripts use them): `SelecetRestart`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/FormattedInt.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class LevelContainer;
class ItemPlane;
class PlaneController;

// How a leg is measured and priced; one row per pricing operation.
struct LegRule {
    float nearBelow;  // a leg shorter than this, in world units, is near
    float scaleNear;
    float scaleFar;
    float perUnitNear, incomeNear;
    float perUnitFar, incomeFar;
};

class AirPort : public engine::Component {
public:
    static constexpr int kNameHolderChild = 2;  // the child whose child 0 carries the name label
    static constexpr int kParkingChild = 1;
    static constexpr int kVipLabelChild = 1;
    static constexpr float kShownScale = 0.9f;
    static constexpr float kSaveEvery = 0.5f;
    static constexpr float kSelectSeconds = 0.3f;
    static constexpr int kVipSeconds = 60;
    static constexpr float kTutorialScaleNear = 900.0f;

    static constexpr LegRule kSelectRule{1.75f, 1300.0f, 4000.0f, 70.0f, 3.0f, 150.0f, 5.0f};
    static constexpr LegRule kVipRule{1.5f, 1300.0f, 4000.0f, 75.0f, 12.0f, 160.0f, 16.0f};
    static constexpr LegRule kRestartRule{1.75f, 1300.0f, 4000.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    engine::Ref<LevelContainer> lc;
    engine::Ref<engine::Text> cityName;
    engine::Ref<engine::Node> information;
    engine::Ref<engine::Node> point;  // the camera rig turns to its rotation when the city unlocks
    engine::Ref<engine::Node> cityIcon;
    engine::Ref<engine::Node> plane;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> current;
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::Text> moneyText;
    float distance = 0.0f;
    float meters = 0.0f;
    float price = 0.0f;
    int airportPrice = 0;
    int airportsNumber = 0;  // from 1; airport n is LevelContainer::Airports[n - 1]
    std::string cityVectorIcon;  // sprite copied into destination rows
    engine::Ref<engine::Node> cityT;
    int planeType = 0;
    int storedTier = 0;  // the parked plane's tier as stored at the launch, for its rebuild
    std::string planeTypeSave;
    std::vector<std::string> planesArray;  // flight template paths, indexed by tier
    engine::Ref<engine::Node> end;
    bool onInformation = false;
    std::string jetPrefab;
    std::string linePrefab;
    engine::Ref<engine::Node> line;
    std::string cityPanelIcon;  // sprite of the new-city panel's badge
    std::string cityPanelVec;   // sprite of the new-city panel's picture
    float planeSpeed = 0.0f;
    float fakeTime = 0.0f;
    engine::Ref<ItemPlane> IP;
    int buyOrder = 0;  // purchase number of the parked plane; 0 = none
    bool unnumberedPlane = false;  // a plane is stored here under a purchase number that is no whole number
    float MaxTimeAtOtherAirport = 0.0f;
    engine::Ref<engine::Node> VIPCustomer;
    int viptime = kVipSeconds;
    bool vip = false;
    bool inFly = false;
    bool empty = true;
    bool vipstop = false;
    engine::Event<> onLanded;  // a plane landed here in play (not one that landed while the app was away)

    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectedPlane();
    void VIPSelectedPlane();
    void LeavePlane(engine::Node* _transform, AirPort* _targetAir);
    // Receives the landed plane; the caller ends the trip in the record once the card holds the
    // earnings (EndTrip).
    void ApplyPlane();
    // Writes this airport's stored state (speed, remaining time, parked plane and its tier).
    void SaveState();
    // Stores both airports' state and the card's earnings, then removes the trip from `start`
    // from the record, whose flush commits them together.
    void EndTrip(AirPort* start);
    void SelecetRestart(PlaneController& pc);
    void RestartLeavePlane(AirPort& _cp, AirPort& _tp, PlaneController& _pc, int jetType);
    void CreatePlane(AirPort& air, AirPort& otherAir);
    void CreateLine(AirPort& _air, AirPort& otherAir);
    void RotateAirportIcon();
    // The world's repair at launch gives the plane parked here this purchase number; `why` says
    // what was wrong with the stored one, for the log line that names its key.
    void Renumber(int number, const std::string& why);
    // Rebuilds the plane parked here at launch; the world calls it in purchase order.
    virtual void ResourcesSpawn();
    void VIPActive();
    void VIPDeActive();
    void VIPStop();

    // The displayed distance of a leg of `d` world units under `rule` (`scaleNear` as given).
    static int DisplayedDistance(float d, float scaleNear, const LegRule& rule);
    // The price of a leg of `d` world units for a plane of `income` and tier bonus `extra`.
    static int LegPrice(float d, float income, int extra, const LegRule& rule);

    // The name label of an airport node: child 0 of its child 2, or null.
    static engine::Text* NameLabelOf(const engine::Node& airport);
    engine::Node* ParkingSlot() const;
    PlaneController* ParkedController() const;

private:
    // Measures the leg from this airport to `other`, writing the scratch values here and the
    // distance on `other`; returns d.
    float MeasureLeg(AirPort& other, float scaleNear, const LegRule& rule);
    void PriceEveryLeg(const LegRule& rule, float scaleNear);
    void TweenPlaneToSelectScale();
    void ShowInformation(bool shown) const;
    // Hides the information panel of every airport not holding a flight, then shows this one's.
    void ShowOnlyBoundInformation() const;
    static void HapticMedium(bool onlyWithVibration);
    static void EmptyDestinationList();
    void ShowVipLabel(bool shown) const;

    engine::Routine FlyingSaver();
    engine::Routine VIPCustomerTimer();
    engine::Routine SpawnAtEndOfFrame();

    // Per-frame work kept from frame to frame: the parked model's controller and the price as shown.
    mutable engine::CachedComponent<PlaneController> parked;
    engine::FormattedInt priceText{engine::FormatInt};
};

}  // namespace skyroutes
