// SdlInputMapper: one handler per kind of SDL input event.
#include "engine/platform/sdl/SdlInputMapper.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <string>
#include <utility>

#include "engine/platform/Input.h"

namespace engine {

// The emulator is handed the same finger map that mouse and touch use, so fingers must stay
// declared before pinch.
SdlInputMapper::SdlInputMapper(PinchEmulator::PressesControl pressesControl)
    : pinch(fingers, std::move(pressesControl)) {}

void SdlInputMapper::SetViewport(Vec2 points, Vec2 pixels) {
    // An empty size, as from a minimised window, keeps the last good one; FromPoints divides by
    // pointSize, which therefore must never be zero.
    if (!(points.x > 0.0f && points.y > 0.0f && pixels.x > 0.0f && pixels.y > 0.0f)) return;
    pointSize = points;
    pixelSize = pixels;
}

// True means the event's kind belongs here, even when the handler drops it: a right click is
// ignored but still not offered to the app's events.
bool SdlInputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: MouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN); return true;
        case SDL_MOUSEMOTION: MouseMotion(event.motion); return true;
        case SDL_MOUSEWHEEL: MouseWheel(event.wheel); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Finger(event.tfinger, event.type); return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Key(event.key, event.type == SDL_KEYDOWN); return true;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); return true;
        default: return false;
    }
}

void SdlInputMapper::EndOfEvents() { pinch.EndOfEvents(); }

void SdlInputMapper::Reset() {
    // The emulator was built on this map, so it lets go before the map is replaced.
    pinch.Cancel();
    fingers = FingerMap();
    ctrlHeld = false;
}

Vec2 SdlInputMapper::FromPoints(float x, float y) const {
    // With a window of 540x960 points and 1080x1920 pixels, a click at (270, 240) becomes (540,
    // 480) from the top, which is 1440 up from the bottom.
    const Vec2 pixels{x * pixelSize.x / pointSize.x, y * pixelSize.y / pointSize.y};
    return Input::FromTopLeft(pixels, pixelSize.y);
}

Vec2 SdlInputMapper::FromNormalised(float x, float y) const {
    return Input::FromTopLeft({x * pixelSize.x, y * pixelSize.y}, pixelSize.y);
}

void SdlInputMapper::MouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = FromPoints(static_cast<float>(button.x), static_cast<float>(button.y));
    if (!down) {
        if (pinch.Dragging()) pinch.EndDrag();
        // Up goes out only if the mouse really held a finger, so a press that was refused because
        // a touch had finger 0 ends without a stray Up.
        if (fingers.Release(kMouse)) Input::PushPointer(PointerPhase::Up, at, 0);
        return;
    }
    // Ctrl matters only at the press: a drag once begun goes on after ctrl is let go. If the
    // emulator declines, the press carries on as an ordinary one.
    if (ctrlHeld && pinch.BeginDrag(at)) return;
    // With finger 0 held by a touch, the touch already is the mouse.
    if (fingers.PressAs(kMouse, 0)) Input::PushPointer(PointerPhase::Down, at, 0);
}

void SdlInputMapper::MouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 at = FromPoints(static_cast<float>(motion.x), static_cast<float>(motion.y));
    if (pinch.Dragging()) {
        pinch.MoveDrag(at);
        return;
    }
    // A hovering mouse moves finger 0 only while no touch holds it.
    if (fingers.Find(kMouse) || !fingers.IsTaken(0)) Input::PushPointer(PointerPhase::Move, at, 0);
}

void SdlInputMapper::MouseWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // SDL negates the values when the system's scrolling is flipped; this undoes it, so a flipped
    // -1 counts as +1 notch.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const Vec2 notches{wheel.preciseX * flip, wheel.preciseY * flip};
    Input::PushScroll(notches);
    pinch.Wheel(FromPoints(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)), notches.y);
}

void SdlInputMapper::Finger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    // Finger ids are told apart per touch device, so the key needs both ids.
    const FingerMap::Key key{FingerMap::Key::Source::Touch, finger.touchId, finger.fingerId};
    const Vec2 at = FromNormalised(finger.x, finger.y);
    if (type == SDL_FINGERDOWN) {
        // The test is for an empty optional, not for zero: finger 0 is a valid number. A finger
        // refused here has its later moves and release dropped below as well.
        if (const std::optional<int> number = fingers.Press(key)) Input::PushPointer(PointerPhase::Down, at, *number);
        return;
    }
    // Lifting a finger gives its number back as it is read, while a move only looks it up.
    const std::optional<int> number = type == SDL_FINGERUP ? fingers.Release(key) : fingers.Find(key);
    if (!number) return;
    Input::PushPointer(type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move, at, *number);
}

void SdlInputMapper::Key(const SDL_KeyboardEvent& key, bool down) {
    // SDL has already applied this event's own modifier change to `mod`.
    ctrlHeld = (key.keysym.mod & KMOD_CTRL) != 0;
    // Ctrl is updated even for repeats, but Input hears one press however long the key is held.
    if (key.repeat) return;
    const char* name = SDL_GetKeyName(key.keysym.sym);
    if (!name || !*name) return;
    Input::PushKey(name, down);
}

}  // namespace engine
