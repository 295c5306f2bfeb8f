/*
 * Each frame CameraFocus finds the point to look at, then eases the camera toward its orbit
 * position and turns it to face that point. The three update callbacks all lead there, but
 * updateType lets just one of them through. Nothing moves while the tutorial locks the camera or a
 * city unlock is pending.
 */
#include "game/world/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::Vec3;

void CameraManager::Awake() {
    if (!instance) instance = this;
}

void CameraManager::FixedUpdate() {
    if (updateType == CameraUpdateType::Fixed) CameraFocus();
}

void CameraManager::Update() {
    if (updateType == CameraUpdateType::Normal) CameraFocus();
}

void CameraManager::LateUpdate() {
    if (updateType == CameraUpdateType::Late) CameraFocus();
}

void CameraManager::SetRotation(float x, float y, float z, float xAngle, float yAngle) {
    xDistance = x;
    yDistance = y;
    zDistance = z;
    xLookAngle = xAngle;
    yLookAngle = yAngle;
}

void CameraManager::CameraFocus() {
    if (GuidedTutorial::CameraLocked()) return;
    if (LevelContainer::instance && LevelContainer::instance->lockedLevel) return;
    // Only the first target is required; FindTargetPosition skips later ones that are null.
    if (positionTargets.empty() || !positionTargets[0]) {
        if (!reportedNoTarget) engine::Log::Error("CameraManager: no target to look at");
        reportedNoTarget = true;
        return;
    }
    targetPosition = FindTargetPosition();
    const float dt = engine::Time::deltaTime;
    // Follow goes first, so Turn aims from the position the camera has just moved to.
    if (follow) Follow(dt);
    if (rotate) Turn(dt);
}

Vec3 CameraManager::FindTargetPosition() const {
    if (positionTargets.size() == 1) return positionTargets[0]->Position();
    // With targets at x = 10 and x = 20 the box runs from 15 to 20, and the middle is 17.5.
    Vec3 low = positionTargets[0]->Position() * 1.5f;
    Vec3 high = low;
    for (std::size_t i = 1; i < positionTargets.size(); ++i) {
        if (!positionTargets[i]) continue;
        low = glm::min(low, positionTargets[i]->Position());
        high = glm::max(high, positionTargets[i]->Position());
    }
    return (low + high) * 0.5f;
}

Vec3 CameraManager::OrbitPosition() const {
    const Vec3 o = engine::kForward * xDistance + engine::kUp * yDistance + engine::kRight * zDistance;
    const engine::Quat q = engine::AngleAxis(xLookAngle, engine::kUp) * engine::AngleAxis(yLookAngle, engine::kRight);
    return targetPosition + Offset() + q * o;
}

void CameraManager::Follow(float dt) {
    engine::Node& camera = GetNode();
    // SmoothDamp carries its speed from call to call in refVelocity; resetting that between frames
    // would spoil the easing.
    camera.SetPosition(engine::SmoothDamp(camera.Position(), OrbitPosition(), refVelocity, positionSmooth, dt));
}

void CameraManager::Turn(float dt) {
    engine::Node& camera = GetNode();
    Vec3 look = targetPosition + Offset() - camera.Position();
    if (!rotateAllAxis) look.y = 0.0f;
    const engine::Quat to = engine::LookRotation(look, engine::kUp);
    // The fraction is of the angle still left: at 60 frames a second and a smoothing of 5, about
    // 0.083 per frame.
    camera.SetRotation(engine::Slerp(camera.Rotation(), to, dt * rotationSmooth));
}

}  // namespace skyroutes
