// CameraManager: places the camera on its orbit around what it looks at, with critically damped
// smoothing of the position, and turns it toward that point by spherical interpolation.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace skyroutes {

// The step in which the camera is placed.
enum class CameraUpdateType { Fixed = 0, Late = 1, Normal = 2 };

class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> instance;

    CameraUpdateType updateType = CameraUpdateType::Late;
    bool follow = true;
    bool rotate = true;
    bool rotateAllAxis = true;  // false: the camera only turns about the vertical
    std::vector<engine::Ref<engine::Node>> positionTargets;  // at least one
    float xDistance = 0.0f;  // along the world's forward axis, before the orbit turn
    float yDistance = 0.0f;  // along its up axis
    float zDistance = 0.0f;  // along its right axis
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float zOffset = 0.0f;
    float xLookAngle = 0.0f;  // degrees about the world up axis, applied last
    float yLookAngle = 0.0f;  // degrees about the world right axis, applied first
    float rotationSmooth = 5.0f;
    float positionSmooth = 0.2f;  // seconds
    engine::Vec3 refVelocity{0.0f};
    engine::Vec3 targetPosition{0.0f};

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void SetRotation(float x, float y, float z, float xAngle, float yAngle);
    void CameraFocus();

    // Where the camera sits on its orbit for the current target and angles.
    engine::Vec3 OrbitPosition() const;

private:
    // The point looked at: the only target, or the middle of the box around 1.5 x the first
    // target's position and every other target.
    engine::Vec3 FindTargetPosition() const;
    engine::Vec3 Offset() const { return {xOffset, yOffset, zOffset}; }
    void Follow(float dt);
    void Turn(float dt);

    bool reportedNoTarget = false;  // logged once, not every frame
};

}  // namespace skyroutes
