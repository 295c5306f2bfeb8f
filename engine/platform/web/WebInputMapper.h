// WebInputMapper: the page's pointer, touch, wheel and key events on the canvas as engine::Input
// events. The left mouse button is finger 0; touches get small numbers from a FingerMap, so two
// fingers pinch; the wheel scrolls, and a ctrl-wheel (how browsers report a trackpad pinch)
// spreads or closes two synthetic fingers (PinchEmulator). Positions become drawing-buffer pixels
// counted from the bottom-left corner. Keys go to Input by name, printable ones also as text.
#pragma once

#include <emscripten/html5.h>

#include "engine/math/Math.h"
#include "engine/platform/sdl/FingerMap.h"
#include "engine/platform/sdl/PinchEmulator.h"

namespace engine {

class WebInputMapper {
public:
    // Listens on the canvas (pointer, touch, wheel) and the window (keys) until destroyed.
    explicit WebInputMapper(PinchEmulator::PressesControl pressesControl = {});
    ~WebInputMapper();
    WebInputMapper(const WebInputMapper&) = delete;
    WebInputMapper& operator=(const WebInputMapper&) = delete;

    // The canvas's top-left corner in the window and its size, in CSS pixels (event coordinates),
    // and its size in drawing-buffer pixels (Input's).
    void SetViewport(Vec2 cssOrigin, Vec2 cssPixels, Vec2 pixels);
    // Once a frame, after that frame's events.
    void EndOfEvents();
    // Forgets held fingers (focus loss; Input itself is reset by the caller).
    void Reset();

private:
    static constexpr FingerMap::Key kMouse{FingerMap::Key::Source::Mouse, 0, 0};

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    void MouseButton(Vec2 at, bool down);
    void MouseMove(Vec2 at);
    void Wheel(const EmscriptenWheelEvent& event);
    void Touch(int type, const EmscriptenTouchPoint& point);
    static bool Key(int type, const EmscriptenKeyboardEvent& event);
    static bool IsOneCharacter(const char* key);
    // A position in the window's CSS pixels (an event's clientX and clientY).
    Vec2 FromClient(long x, long y) const;

    FingerMap fingers;
    PinchEmulator pinch;
    Vec2 cssOrigin{0.0f};
    Vec2 cssSize{1.0f};
    Vec2 pixelSize{1.0f};
};

}  // namespace engine
