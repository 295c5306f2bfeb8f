// PinchEmulator: two-finger pinches for a desktop without a touch screen. The mouse wheel spreads
// (away from the user) or closes (towards) two synthetic fingers about the cursor; a drag with
// ctrl held moves one finger with the cursor and its mirror about the press point, as phone
// simulators do. The fingers are real touches in engine::Input, so game code sees a pinch.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "engine/math/Math.h"
#include "engine/platform/sdl/FingerMap.h"

namespace engine {

class PinchEmulator {
public:
    static constexpr float kStartHalfSpan = 100.0f;  // pixels from the centre to each finger
    static constexpr float kMinHalfSpan = 10.0f;
    static constexpr float kMaxHalfSpan = 2000.0f;
    static constexpr float kSpreadPerNotch = 30.0f;  // each finger, per wheel notch

    // Says whether a finger going down at this screen position would press a UI control; a
    // pinch that would is not started, so zooming never clicks a button by accident.
    using PressesControl = std::function<bool(Vec2 screenPixels)>;

    PinchEmulator(FingerMap& fingers, PressesControl pressesControl);

    // Wheel notches this frame at the cursor (bottom-left pixels); positive spreads.
    void Wheel(Vec2 cursor, float notches);
    // Once a frame after the frame's events: a wheel pinch with no notch this frame is lifted.
    void EndOfEvents();

    // A ctrl-drag; false when no pinch starts (the press is then the mouse's own).
    bool BeginDrag(Vec2 cursor);
    void MoveDrag(Vec2 cursor);
    void EndDrag();
    bool Dragging() const { return active && kind == Kind::Drag; }

    // Forgets the gesture without lifting its fingers (Input was reset).
    void Cancel();

private:
    enum class Kind { Wheel, Drag };

    bool Begin(Kind gestureKind, Vec2 centre);
    void MoveTo(Vec2 halfSpan);
    void Lift();
    static constexpr std::size_t kFingers = 2;
    Vec2 Finger(std::size_t index) const { return index == 0 ? centre + halfSpan : centre - halfSpan; }

    FingerMap& fingers;
    PressesControl pressesControl;
    bool active = false;
    Kind kind = Kind::Wheel;
    bool wheelThisFrame = false;
    Vec2 centre{0.0f};
    Vec2 halfSpan{kStartHalfSpan, 0.0f};
    Vec2 dragStart{0.0f};
    std::array<int, kFingers> numbers{};
};

}  // namespace engine
