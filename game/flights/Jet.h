// Jet: a flight object carrying a plane over the globe from the departure airport to the
// destination, counting down the flight time and the distance shown at the destination, and on
// arrival handing the plane over and paying its card. Marked as a line drawer, the same component
// draws the route line between the two airports.
// Spelt so on purpose (bindings, records and scripts use them): `phyics`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/FormattedInt.h"

namespace skyroutes {

class AirPort;

class Jet : public engine::Component {
public:
    static constexpr float kShrinkRate = -5.7f;
    static constexpr float kStartScale = 0.25f;
    static constexpr float kClimbScale = 1.17f;
    static constexpr float kDescendScale = 0.8f;
    static constexpr float kSwitchOnDelay = 0.6f;
    static constexpr float kDestroyDelay = 0.5f;
    static constexpr float kLandedTime = 0.01f;
    static constexpr float kLandedTurn = 0.05f;
    static constexpr float kLineTurn = 0.05f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kParkSeconds = 0.3f;

    // How the flight ends: flown through, resumed at launch, or landed while the app was away.
    enum class Arrival { Normal, Resumed, LandedWhileAway };

    engine::Ref<engine::Node> jet;
    engine::Ref<engine::Node> jetTarget;
    engine::Ref<engine::Node> phyics;
    float visualForwardSpeed = 2.0f;
    float visualRotationSpeed = 100.0f;
    engine::Ref<engine::Node> target;
    bool lineDrawer = false;
    float time = 10.0f;
    engine::Ref<AirPort> air;
    engine::Ref<AirPort> otherAir;
    engine::Ref<engine::Node> vipicon;

    void SetTarget(engine::Node* startPoint, engine::Node* endPoint, AirPort& airport, AirPort& targetAir, float sp);
    void FixedUpdate() override;

private:
    void StartLine(engine::Node& startPoint, engine::Node& endPoint, AirPort& airport);
    void StartFresh(engine::Node& startPoint, engine::Node& endPoint, AirPort& d, AirPort& s, float sp);
    void StartLandedWhileAway(engine::Node& startPoint, engine::Node& endPoint, AirPort& d, AirPort& s);
    void StartResumed(engine::Node& startPoint, engine::Node& endPoint, AirPort& d, AirPort& s, float left);
    void Snap();
    void GrowPlane();
    void ShowVipOf(const AirPort& s);
    // Turns the pivot to the destination over `seconds`, counting D's time down, then lands.
    void FlyTo(float seconds, Arrival form, bool linear);
    void Arrive(Arrival form);
    void CountDownDistance(float dt);
    void Follow(float dt);
    engine::Node* DisplayNode() const;
    engine::Routine SwitchOnLater();

    engine::FormattedInt distanceText{Kilometres};  // D's label, set every physics step
    static std::string Kilometres(int32_t value);
};

}  // namespace skyroutes
