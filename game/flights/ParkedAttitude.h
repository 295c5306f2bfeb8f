// ParkedAttitude: keeps a plane model's body upright on the airport the plane belongs to, its nose
// a fixed turn from that airport's forward. A purchase, a rebuild at launch and a landing each
// leave the model itself turned its own way (the first two in the world's frame, the last in the
// parking slot's), so the body takes the airport's frame instead of the model's. A body with no
// plane controller above it (a flight's) is left as it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace skyroutes {

class PlaneController;

class ParkedAttitude : public engine::Component {
public:
    float heading = 60.0f;  // degrees about the airport's up, from its forward

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<PlaneController> plane;
    // What the last turn was worked out for: the model only turns when it is handed to another
    // airport, and a landing resets the body's own rotation, so these two tell when to turn again.
    engine::Ref<engine::Node> turnedFor;
    engine::Quat turnedTo{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace skyroutes
