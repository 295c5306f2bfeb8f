// SphereRotater: turns touches into the camera's orbit around the globe: one finger dragging turns
// the orbit (slower when zoomed in), two fingers pinching change the field of view.
// Spelt so on purpose (bindings, records and scripts use them): `SphereRotater`.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class SphereRotater : public engine::Component {
public:
    static constexpr float kOrbitDistance = -12.0f;  // behind the target along the world's forward axis
    static constexpr float kMaxTilt = 60.0f;
    static constexpr float kMinFieldOfView = 20.0f;
    static constexpr float kMaxFieldOfView = 55.0f;

    float XrotateSpeed = 4.0f;
    float YrotateSpeed = 4.0f;
    float zoomSpeed = 2.0f;
    float xValue = 0.0f;  // degrees about the world's up axis
    float yValue = 0.0f;  // degrees about the world's right axis, within -60 .. 60

    void Update() override;

private:
    void Orbit();
    void Pinch();
};

}  // namespace skyroutes
