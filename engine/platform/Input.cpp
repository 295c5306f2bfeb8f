/*
 * Turns pushed events into per-frame state in two stages: the static Push functions append to one
 * queue, then the frame hook ages the last frame's state and applies queued events from the front.
 * An event that would put a second change on a finger or key holds back everything behind it until
 * the next frame. Queries only read the result, so their answers stay the same between frame
 * starts unless Reset is called. With no application running, events are dropped and queries give
 * empty, false or zero values.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The character a key adds to the typed text, as text fields expect it; 0 for none.
char TypedCharacter(std::string_view lowerKey) {
    if (lowerKey == "backspace") return '\b';
    if (lowerKey == "return" || lowerKey == "enter") return '\n';
    return 0;
}

// Static storage lets InputString and Touches return a reference even with no application running.
const std::string kNoText;
const std::vector<Touch> kNoTouches;

}  // namespace

Input::Input() {
    frameHook = FrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input& Input::Current() { return Application::Current().GetService<Input>(); }

Input* Input::CurrentOrNull() { return Application::HasCurrent() ? &Current() : nullptr; }

// --- feeding -------------------------------------------------------------------------------------

void Input::Push(QueuedEvent event) {
    Input* input = CurrentOrNull();
    if (!input) {
        Log::Warning("Input: event pushed with no application running, dropped");
        return;
    }
    input->queue.push_back(std::move(event));
}

void Input::PushPointer(PointerPhase phase, Vec2 screenPos, int finger) {
    Push({.kind = EventKind::Pointer, .phase = phase, .vector = screenPos, .finger = finger});
}

void Input::PushKey(std::string key, bool down) {
    if (key.empty()) {
        Log::Warning("Input: key event without a key name, dropped");
        return;
    }
    // Lower-cased here and again in FindKey, so stored names can be compared byte for byte.
    Push({.kind = EventKind::Key, .down = down, .text = LowerCase(key)});
}

void Input::PushText(std::string utf8) {
    if (utf8.empty()) return;
    Push({.kind = EventKind::Text, .text = std::move(utf8)});
}

void Input::PushScroll(Vec2 delta) { Push({.kind = EventKind::Scroll, .vector = delta}); }

Vec2 Input::FromTopLeft(Vec2 topLeftPixels, float screenHeight) {
    // On a screen 720 high, a point 100 down from the top gets y 620.
    return {topLeftPixels.x, screenHeight - topLeftPixels.y};
}

// Touches and held keys vanish without an Ended or up frame, so GetMouseButtonUp and GetKeyUp
// don't report them; mousePosition keeps its last value.
void Input::Reset() {
    Input* input = CurrentOrNull();
    if (!input) return;
    input->queue.clear();
    input->touches.clear();
    input->keys.clear();
    input->inputString.clear();
    input->scrollDelta = Vec2(0.0f);
}

// --- the frame -----------------------------------------------------------------------------------

void Input::BeginFrame() {
    // Aging has to come first: Apply takes a phase other than Stationary, or a set down or up
    // flag, as a change made this frame, and would hold events back because of last frame's
    // leftovers.
    AgeState();
    // Stops at the first event that must wait, so events always apply in the order pushed.
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

void Input::AgeState() {
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0.0f);
    }
    // Released keys are removed whole, taking their up flag with them, so the surviving keys only
    // need down cleared.
    std::erase_if(keys, [](const KeyState& k) { return !k.held; });
    for (KeyState& key : keys) key.down = false;
    inputString.clear();
    scrollDelta = Vec2(0.0f);
}

bool Input::Apply(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::Pointer: return ApplyPointer(event);
        case EventKind::Key: return ApplyKey(event);
        case EventKind::Text: inputString += event.text; return true;
        case EventKind::Scroll: scrollDelta += event.vector; return true;
    }
    return true;
}

bool Input::ApplyPointer(const QueuedEvent& event) {
    Touch* touch = FindTouch(event.finger);
    // After aging, any phase but Stationary means this finger already changed this frame.
    const bool changedThisFrame = touch && touch->phase != TouchPhase::Stationary;
    // Moves add up within a frame: from x 10, moves to 14 and 20 leave a delta of 4 + 6 = 10. A
    // move after Began waits, so the press frame keeps its phase.
    const bool coalescingMove =
        touch && touch->phase == TouchPhase::Moved && event.phase == PointerPhase::Move;
    // Returning before mousePosition is written keeps a waiting event from moving the mouse a
    // frame early.
    if (changedThisFrame && !coalescingMove) return false;
    if (event.finger == 0) mousePosition = event.vector;

    if (event.phase == PointerPhase::Down) {
        // True takes the event off the queue; for finger 0, mousePosition has already followed it.
        if (touch) {
            Log::Warning("Input: finger " + std::to_string(event.finger) + " went down while already down, ignored");
            return true;
        }
        touches.push_back({event.finger, event.vector, Vec2(0.0f), TouchPhase::Began});
        return true;
    }
    if (!touch) {
        // A move with no finger down is the mouse hovering; an up with none down has nothing to end.
        if (event.phase == PointerPhase::Up)
            Log::Warning("Input: finger " + std::to_string(event.finger) + " came up without going down, ignored");
        return true;
    }
    // An up carries a position too, so the last stretch of movement counts in the Ended frame's
    // delta.
    touch->deltaPosition += event.vector - touch->position;
    touch->position = event.vector;
    touch->phase = event.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

bool Input::ApplyKey(const QueuedEvent& event) {
    auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyState& k) { return k.name == event.text; });
    // Down, up and down pushed together for one key take three frames, one change in each.
    if (it != keys.end() && (it->down || it->up)) return false;
    if (event.down) {
        // Leaving before TypedCharacter means a held backspace adds one '\b' per press.
        if (it != keys.end() && it->held) return true;  // auto-repeat of a held key
        if (it == keys.end()) it = keys.insert(keys.end(), KeyState{event.text});
        it->held = true;
        it->down = true;
        if (char typed = TypedCharacter(event.text)) inputString += typed;
        return true;
    }
    if (it == keys.end()) return true;
    it->held = false;
    it->up = true;
    return true;
}

// --- queries -------------------------------------------------------------------------------------

Touch* Input::FindTouch(int finger) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
    return it == touches.end() ? nullptr : &*it;
}

const Touch* Input::FindTouch(int finger) const { return const_cast<Input*>(this)->FindTouch(finger); }

const Input::KeyState* Input::FindKey(std::string_view key) const {
    const std::string lower = LowerCase(key);
    auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyState& k) { return k.name == lower; });
    return it == keys.end() ? nullptr : &*it;
}

int Input::TouchCount() {
    Input* input = CurrentOrNull();
    return input ? static_cast<int>(input->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto& all = Touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input: no touch at index " + std::to_string(index) + " (there are " +
                   std::to_string(all.size()) + ")");
        // The default Touch has finger 0 and phase Began, so it reads like a fresh press; check
        // the index against TouchCount first.
        return {};
    }
    return all[static_cast<std::size_t>(index)];
}

// The reference is to the live list, which changes at the next frame start or on Reset, so copy it
// to keep it.
const std::vector<Touch>& Input::Touches() {
    Input* input = CurrentOrNull();
    return input ? input->touches : kNoTouches;
}

const Touch* Input::MouseTouch(int button) {
    Input* input = CurrentOrNull();
    // Only button 0 has a touch behind it; other buttons read as not pressed.
    return input && button == 0 ? input->FindTouch(0) : nullptr;
}

bool Input::GetMouseButton(int button) {
    const Touch* touch = MouseTouch(button);
    // A released touch stays listed for its Ended frame, so finding one isn't enough.
    return touch && touch->phase != TouchPhase::Ended;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* touch = MouseTouch(button);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* touch = MouseTouch(button);
    return touch && touch->phase == TouchPhase::Ended;
}

Vec2 Input::MousePosition() {
    Input* input = CurrentOrNull();
    return input ? input->mousePosition : Vec2(0.0f);
}

Vec2 Input::MouseScrollDelta() {
    Input* input = CurrentOrNull();
    return input ? input->scrollDelta : Vec2(0.0f);
}

const Input::KeyState* Input::Key(std::string_view key) {
    Input* input = CurrentOrNull();
    return input ? input->FindKey(key) : nullptr;
}

bool Input::GetKey(std::string_view key) {
    const KeyState* state = Key(key);
    return state && state->held;
}

bool Input::GetKeyDown(std::string_view key) {
    const KeyState* state = Key(key);
    return state && state->down;
}

bool Input::GetKeyUp(std::string_view key) {
    const KeyState* state = Key(key);
    return state && state->up;
}

// AgeState clears this string at the next frame start, so copy the text to keep it longer.
const std::string& Input::InputString() {
    Input* input = CurrentOrNull();
    return input ? input->inputString : kNoText;
}

}  // namespace engine
