/*
 * Keeps the orbit as two running angles and hands them to the camera manager, while a pinch writes
 * the field of view straight to the main camera. The two gestures meet in that field of view,
 * which scales the drag. The tutorial's camera lock stops both; an unlock under way stops only the
 * orbit.
 */
#include "game/world/SphereRotater.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/frame/InputManager.h"
#include "game/world/CameraManager.h"
#include "game/world/GuidedTutorial.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::Input;

void SphereRotater::Update() {
    if (GuidedTutorial::CameraLocked()) return;
    const int touches = Input::TouchCount();
    if (touches == 1)
        Orbit();
    else if (touches == 2)
        Pinch();
}

void SphereRotater::Orbit() {
    if (LevelContainer::instance && LevelContainer::instance->lockedLevel) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !InputManager::instance || !CameraManager::instance) return;
    const float f = camera->fieldOfView;
    const float dt = engine::Time::deltaTime;
    const engine::Vec2 input = InputManager::instance->input;
    // The same drag at the narrowest view, 20 degrees, turns 20/55 as far as at the widest.
    xValue += input.x * dt * f * XrotateSpeed;
    yValue -= input.y * dt * f * YrotateSpeed;
    yValue = engine::Clamp(yValue, -kMaxTilt, kMaxTilt);
    CameraManager::instance->SetRotation(kOrbitDistance, 0.0f, 0.0f, xValue, yValue);
}

// Spreading the fingers zooms in.
void SphereRotater::Pinch() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Touch a = Input::GetTouch(0);
    const engine::Touch b = Input::GetTouch(1);
    // Position less delta is where the finger was before. Spreading from 300 to 340 at 1/60 s and
    // speed 2 narrows the view by about 1.33 degrees.
    const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = glm::distance(a.position, b.position);
    camera->fieldOfView += (before - now) * zoomSpeed * engine::Time::deltaTime;
    camera->fieldOfView = engine::Clamp(camera->fieldOfView, kMinFieldOfView, kMaxFieldOfView);
}

}  // namespace skyroutes
