/*
 * Start picks up the cursor node that Update moves each frame. A press stores the event and its
 * position; while it is stored, Update measures the step from startedPos, then moves startedPos
 * on, so delta and input cover one frame, not the whole drag. Release clears the stored event and
 * zeroes the vectors.
 */
#include "game/frame/InputManager.h"

#include "engine/platform/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiLayout.h"

namespace skyroutes {

using engine::Input;
using engine::Vec2;

void InputManager::Awake() {
    if (!instance) instance = this;
}

void InputManager::Start() {
    cursor = GetNode().Child(0);
    cursor->SetLocalScale(engine::Vec3(1.0f));
    // Anchored at the element's bottom-left corner, so canvas points map straight to positions.
    engine::RectData& rect = cursor->EnsureRect();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
}

void InputManager::Update() {
    MoveCursorTo(Input::MousePosition());
    if (Input::GetMouseButtonDown(0)) PulseCursor();
    if (!eventData) return;
    const Vec2 now = HeldPointerPosition();
    // Each axis is clamped on its own: with maxDistance 100, a step of (250, -30) gives delta
    // (100, -30) and input (1, -0.3). The excess is dropped, not carried into the next frame.
    const Vec2 d = glm::clamp(now - startedPos, Vec2(-maxDistance), Vec2(maxDistance));
    delta = d;
    input = d / maxDistance;
    startedPos = now;
}

void InputManager::OnPointerDown(engine::PointerEventData& _eventData) {
    eventData = _eventData;
    startedPos = _eventData.position;
}

void InputManager::OnPointerUp(engine::PointerEventData&) {
    eventData.reset();
    delta = startedPos = input = Vec2(0.0f);
}

Vec2 InputManager::HeldPointerPosition() const {
    for (const engine::Touch& touch : Input::Touches())
        if (touch.fingerId == eventData->pointerId) return touch.position;
    // With no touch matching the held pointer, the last position is returned, so that frame's
    // delta is zero.
    return startedPos;
}

void InputManager::MoveCursorTo(Vec2 screenPixels) {
    const Vec2 canvasPoint = engine::UiLayout::ScreenToCanvas(GetNode(), screenPixels);
    // Makes the point relative to the element's bottom-left corner: canvas point (300, 200) with
    // the corner at (50, 40) gives (250, 160).
    cursor->EnsureRect().anchoredPosition = canvasPoint - engine::UiLayout::WorldRect(GetNode()).min;
}

void InputManager::PulseCursor() {
    constexpr float kHalfPulse = 0.15f;
    // The callback keeps its own Ref and tests it, as the cursor may be gone when the first half
    // ends.
    engine::Ref<engine::Node> pulsed = cursor;
    engine::Tween::Scale(*cursor, 1.4f, kHalfPulse).SetMotion(engine::Motion::Decorative).OnComplete([pulsed] {
        if (pulsed) engine::Tween::Scale(*pulsed, 1.0f, kHalfPulse).SetMotion(engine::Motion::Decorative);
    });
}

}  // namespace skyroutes
