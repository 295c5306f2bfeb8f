// PlaneController: the component on each 3D plane model. It holds the plane's figures (speed,
// income, range, tier, purchase number), creates the plane's card in the fleet list and keeps the
// card and the airport the plane belongs to bound to each other.
#pragma once

#include <string>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace skyroutes {

class AirPort;
class ItemPlane;

class PlaneController : public engine::Component {
public:
    static constexpr const char* kCardTemplate = "Plane";

    engine::Ref<engine::Node> PlaneAirport;
    float normalScale = 1.0f;
    float selectScale = 1.2f;
    float planeSpeed = 0.0f;
    engine::Ref<engine::Node> trail;
    int planeLevel = 1;
    std::string img;
    engine::Ref<engine::Node> oldestAirport;
    float incomeValue = 5.0f;
    int savemoney = 0;
    engine::Ref<engine::Node> plane;  // the card
    int extraTypeMoney = 0;
    int extraTypeSpeed = 0;
    int maxDistance = 0;
    int distanceLevel = 0;

    void Start() override;
    void Update() override;

    ItemPlane* Card() const;

private:
    engine::Routine MakeCard();

    // Followed every frame; the searches run again only when `plane` or `PlaneAirport` change.
    mutable engine::CachedComponent<ItemPlane> card;
    engine::CachedComponent<AirPort> airportOf;
};

}  // namespace skyroutes
