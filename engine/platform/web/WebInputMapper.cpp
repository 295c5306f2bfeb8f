// WebInputMapper: Emscripten's HTML5 callbacks onto FingerMap, PinchEmulator and Input.
#include "engine/platform/web/WebInputMapper.h"

#include <cstring>
#include <string>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/platform/web/WebCanvas.h"

namespace engine {

namespace {
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
// Pixels of a wheel that scrolls by pixels, per notch of one that scrolls by lines.
constexpr float kPixelsPerNotch = 100.0f;
constexpr float kLinesPerNotch = 3.0f;

float Notches(double delta, unsigned long mode) {
    switch (mode) {
        case DOM_DELTA_PIXEL: return static_cast<float>(delta) / kPixelsPerNotch;
        case DOM_DELTA_LINE: return static_cast<float>(delta) / kLinesPerNotch;
        default: return static_cast<float>(delta);  // pages
    }
}
}  // namespace

WebInputMapper::WebInputMapper(PinchEmulator::PressesControl pressesControl)
    : pinch(fingers, std::move(pressesControl)) {
    const char* canvas = WebCanvas::kTarget;
    emscripten_set_mousedown_callback(canvas, this, true, &WebInputMapper::OnMouse);
    // Up and move on the window, so a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(kWindow, this, true, &WebInputMapper::OnMouse);
    emscripten_set_mousemove_callback(kWindow, this, true, &WebInputMapper::OnMouse);
    emscripten_set_wheel_callback(canvas, this, true, &WebInputMapper::OnWheel);
    emscripten_set_touchstart_callback(canvas, this, true, &WebInputMapper::OnTouch);
    emscripten_set_touchmove_callback(canvas, this, true, &WebInputMapper::OnTouch);
    emscripten_set_touchend_callback(canvas, this, true, &WebInputMapper::OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, true, &WebInputMapper::OnTouch);
    emscripten_set_keydown_callback(kWindow, this, true, &WebInputMapper::OnKey);
    emscripten_set_keyup_callback(kWindow, this, true, &WebInputMapper::OnKey);
}

WebInputMapper::~WebInputMapper() {
    const char* canvas = WebCanvas::kTarget;
    emscripten_set_mousedown_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(kWindow, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(kWindow, nullptr, true, nullptr);
    emscripten_set_wheel_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, true, nullptr);
    emscripten_set_keydown_callback(kWindow, nullptr, true, nullptr);
    emscripten_set_keyup_callback(kWindow, nullptr, true, nullptr);
}

void WebInputMapper::SetViewport(Vec2 origin, Vec2 cssPixels, Vec2 pixels) {
    cssOrigin = origin;
    if (cssPixels.x >= 1.0f && cssPixels.y >= 1.0f) cssSize = cssPixels;
    if (pixels.x >= 1.0f && pixels.y >= 1.0f) pixelSize = pixels;
}

void WebInputMapper::EndOfEvents() { pinch.EndOfEvents(); }

void WebInputMapper::Reset() {
    pinch.Cancel();
    fingers = FingerMap();
}

// Events on the window count from its corner, not the canvas's, which a landscape window centres.
Vec2 WebInputMapper::FromClient(long x, long y) const {
    const Vec2 css = Vec2{static_cast<float>(x), static_cast<float>(y)} - cssOrigin;
    const Vec2 pixels{css.x * pixelSize.x / cssSize.x, css.y * pixelSize.y / cssSize.y};
    return Input::FromTopLeft(pixels, pixelSize.y);
}

// --- pointer -------------------------------------------------------------------------------------

EM_BOOL WebInputMapper::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& mapper = *static_cast<WebInputMapper*>(self);
    const Vec2 at = mapper.FromClient(event->clientX, event->clientY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button != 0) return false;
            mapper.MouseButton(at, type == EMSCRIPTEN_EVENT_MOUSEDOWN);
            return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: mapper.MouseMove(at); return false;
        default: return false;
    }
}

void WebInputMapper::MouseButton(Vec2 at, bool down) {
    if (!down) {
        if (fingers.Release(kMouse)) Input::PushPointer(PointerPhase::Up, at, 0);
        return;
    }
    // With finger 0 held by a touch, the touch already is the mouse.
    if (fingers.PressAs(kMouse, 0)) Input::PushPointer(PointerPhase::Down, at, 0);
}

void WebInputMapper::MouseMove(Vec2 at) {
    // A hovering mouse moves finger 0 only while no touch holds it.
    if (fingers.Find(kMouse) || !fingers.IsTaken(0)) Input::PushPointer(PointerPhase::Move, at, 0);
}

EM_BOOL WebInputMapper::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    static_cast<WebInputMapper*>(self)->Wheel(*event);
    return true;  // the page itself never scrolls or zooms under the game
}

// The DOM's wheel grows downwards and towards the user; the engine's notches grow away from them.
void WebInputMapper::Wheel(const EmscriptenWheelEvent& event) {
    const Vec2 notches{-Notches(event.deltaX, event.deltaMode), -Notches(event.deltaY, event.deltaMode)};
    if (!event.mouse.ctrlKey) {
        Input::PushScroll(notches);
        return;
    }
    pinch.Wheel(FromClient(event.mouse.clientX, event.mouse.clientY), notches.y);
}

EM_BOOL WebInputMapper::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& mapper = *static_cast<WebInputMapper*>(self);
    for (int i = 0; i < event->numTouches; ++i)
        if (event->touches[i].isChanged) mapper.Touch(type, event->touches[i]);
    // Taken, so the browser makes no mouse events of its own from the touches.
    return true;
}

void WebInputMapper::Touch(int type, const EmscriptenTouchPoint& point) {
    const FingerMap::Key key{FingerMap::Key::Source::Touch, 0, point.identifier};
    const Vec2 at = FromClient(point.clientX, point.clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (const std::optional<int> number = fingers.Press(key)) Input::PushPointer(PointerPhase::Down, at, *number);
        return;
    }
    const bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    const std::optional<int> number = lifted ? fingers.Release(key) : fingers.Find(key);
    if (!number) return;
    Input::PushPointer(lifted ? PointerPhase::Up : PointerPhase::Move, at, *number);
}

// --- keys ----------------------------------------------------------------------------------------

EM_BOOL WebInputMapper::OnKey(int type, const EmscriptenKeyboardEvent* event, void*) { return Key(type, *event); }

// The DOM names "Enter" what SDL calls "Return"; Input matches names without regard to case.
bool WebInputMapper::Key(int type, const EmscriptenKeyboardEvent& event) {
    if (event.repeat || event.key[0] == '\0') return false;
    const std::string name = std::strcmp(event.key, "Enter") == 0 ? "Return" : event.key;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const bool shortcut = event.ctrlKey || event.metaKey;
    Input::PushKey(name, down);
    if (down && !shortcut && IsOneCharacter(event.key)) Input::PushText(event.key);
    // The browser keeps its own keys: shortcuts, moving between fields, function keys but the
    // game's F9.
    const bool functionKey = name.size() >= 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9';
    return !shortcut && name != "Tab" && (!functionKey || name == "F9");
}

// A key that types names itself by one character; the others have names ("Shift", "ArrowUp").
bool WebInputMapper::IsOneCharacter(const char* key) {
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return std::strlen(key) == length;
}

}  // namespace engine
