// SdlInputMapper: turns SDL's input events into engine::Input events. The left mouse button is
// finger 0 (so a drag turns the globe); touch-screen fingers get small numbers from a FingerMap;
// the wheel scrolls and, with ctrl-drags, stands in for a pinch (PinchEmulator). Positions become
// drawable pixels counted from the bottom-left corner. Mouse events that SDL makes up from
// touches are dropped, so a finger is never counted twice.
#pragma once

#include <SDL_events.h>

#include "engine/math/Math.h"
#include "engine/platform/sdl/FingerMap.h"
#include "engine/platform/sdl/PinchEmulator.h"

namespace engine {

class SdlInputMapper {
public:
    explicit SdlInputMapper(PinchEmulator::PressesControl pressesControl = {});

    // The window in points (mouse coordinates) and in drawable pixels (Input's coordinates).
    void SetViewport(Vec2 points, Vec2 pixels);
    // False for events that are not input (window, app, quit...).
    bool Handle(const SDL_Event& event);
    // Once a frame, after that frame's events.
    void EndOfEvents();
    // Forgets held fingers and keys (focus loss; Input itself is reset by the caller).
    void Reset();

private:
    static constexpr FingerMap::Key kMouse{FingerMap::Key::Source::Mouse, 0, 0};

    void MouseButton(const SDL_MouseButtonEvent& button, bool down);
    void MouseMotion(const SDL_MouseMotionEvent& motion);
    void MouseWheel(const SDL_MouseWheelEvent& wheel);
    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void Key(const SDL_KeyboardEvent& key, bool down);
    Vec2 FromPoints(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;

    FingerMap fingers;
    PinchEmulator pinch;
    Vec2 pointSize{1.0f};
    Vec2 pixelSize{1.0f};
    bool ctrlHeld = false;
};

}  // namespace engine
