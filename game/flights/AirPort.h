// AirPort: the component on each city of the globe. This holds what the world reads of an airport:
// its number, its name label, the marker the camera turns to, the new-city panel's pictures and
// the purchase number of the plane parked there; the trips build on it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class AirPort : public engine::Component {
public:
    static constexpr int kNameHolderChild = 2;  // the child whose child 0 carries the name label
    static constexpr float kShownScale = 0.9f;

    engine::Ref<engine::Text> cityName;
    engine::Ref<engine::Node> point;  // the camera rig turns to its rotation when the city unlocks
    int airportsNumber = 0;           // from 1; airport n is LevelContainer::Airports[n - 1]
    std::string cityPanelIcon;        // sprite of the new-city panel's badge
    std::string cityPanelVec;         // sprite of the new-city panel's picture
    int buyOrder = 0;                 // purchase number of the parked plane; 0 = none

    void Awake() override;
    void Start() override;

    // Rebuilds the plane parked here at launch; the world calls it in purchase order.
    virtual void ResourcesSpawn();

    // The name label of an airport node: child 0 of its child 2, or null.
    static engine::Text* NameLabelOf(const engine::Node& airport);
};

}  // namespace skyroutes
