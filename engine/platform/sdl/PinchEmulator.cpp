// PinchEmulator: the synthetic fingers' downs, moves and ups, pushed in order so that Input
// spreads them over frames (down, then the spread, then the lift).
#include "engine/platform/sdl/PinchEmulator.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Input.h"

namespace engine {

namespace {
// Wheel and drag gestures share one pair of synthetic fingers: Begin takes two numbers from the
// FingerMap and pushes the downs, MoveTo pushes moves, and Lift pushes the ups and frees the
// numbers. Only one gesture runs at a time, and `kind` keeps the wheel and drag calls from
// steering each other's. EndOfEvents must follow each frame's events, or a wheel pinch would stay
// down.
FingerMap::Key SyntheticKey(std::size_t index) {
    return {FingerMap::Key::Source::Synthetic, 0, static_cast<std::int64_t>(index)};
}
}  // namespace

PinchEmulator::PinchEmulator(FingerMap& fingers, PressesControl pressesControl)
    : fingers(fingers), pressesControl(std::move(pressesControl)) {}

bool PinchEmulator::Begin(Kind gestureKind, Vec2 at) {
    if (active) return false;
    centre = at;
    halfSpan = {kStartHalfSpan, 0.0f};
    for (std::size_t i = 0; i < kFingers; ++i)
        if (pressesControl && pressesControl(Finger(i))) return false;
    // Both refusals come before any press, so a failed Begin leaves no finger down. Room for two
    // also means that Press below returns a number.
    if (fingers.Count() + static_cast<int>(kFingers) > FingerMap::kMaxFingers) return false;
    for (std::size_t i = 0; i < kFingers; ++i) {
        numbers[i] = *fingers.Press(SyntheticKey(i));
        Input::PushPointer(PointerPhase::Down, Finger(i), numbers[i]);
    }
    active = true;
    kind = gestureKind;
    return true;
}

void PinchEmulator::MoveTo(Vec2 span) {
    halfSpan = span;
    for (std::size_t i = 0; i < kFingers; ++i) Input::PushPointer(PointerPhase::Move, Finger(i), numbers[i]);
}

void PinchEmulator::Lift() {
    for (std::size_t i = 0; i < kFingers; ++i) {
        Input::PushPointer(PointerPhase::Up, Finger(i), numbers[i]);
        fingers.Release(SyntheticKey(i));
    }
    active = false;
}

// The numbers are freed without pushing Up events.
void PinchEmulator::Cancel() {
    if (!active) return;
    for (std::size_t i = 0; i < kFingers; ++i) fingers.Release(SyntheticKey(i));
    active = false;
}

void PinchEmulator::Wheel(Vec2 cursor, float notches) {
    if (notches == 0.0f) return;
    // The notch that starts a pinch also spreads it: one notch up goes from 100 to 130 pixels.
    if (!active && !Begin(Kind::Wheel, cursor)) return;
    // Notches during a drag are dropped.
    if (kind != Kind::Wheel) return;
    wheelThisFrame = true;
    const float span = std::clamp(halfSpan.x + notches * kSpreadPerNotch, kMinHalfSpan, kMaxHalfSpan);
    MoveTo({span, 0.0f});
}

void PinchEmulator::EndOfEvents() {
    if (active && kind == Kind::Wheel && !wheelThisFrame) Lift();
    wheelThisFrame = false;
}

bool PinchEmulator::BeginDrag(Vec2 cursor) {
    if (!Begin(Kind::Drag, cursor)) return false;
    dragStart = cursor;
    return true;
}

void PinchEmulator::MoveDrag(Vec2 cursor) {
    if (!Dragging()) return;
    // Moving the cursor 20 pixels right of the press point makes the span 120, so the fingers sit
    // 120 pixels to either side of the centre.
    Vec2 span = Vec2(kStartHalfSpan, 0.0f) + (cursor - dragStart);
    // The fingers never meet: a pinch through zero would read as spreading again.
    const float length = glm::length(span);
    // A short span is stretched to the minimum along its own direction; a zero one has no
    // direction and falls back to horizontal.
    if (length < kMinHalfSpan) span = length > 0.0f ? span * (kMinHalfSpan / length) : Vec2(kMinHalfSpan, 0.0f);
    MoveTo(span);
}

void PinchEmulator::EndDrag() {
    if (Dragging()) Lift();
}

}  // namespace engine
