// Input: the raw pointer, key and text state that game code polls each frame. The platform (the
// window backend) and the automation interface push events; they queue up and are applied at the
// next frame's FramePhase::Input, at most one phase change per finger and per key in a frame, so
// a down and an up pushed together still show as a press in one frame and a release in the next.
//
// Positions are screen pixels with the origin at the bottom-left corner and y growing upwards, as
// in Unity; sources that count from the top-left convert with FromTopLeft. The mouse is finger 0:
// mouse button 0 mirrors that finger's touch. Everything runs on the main thread.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"
#include "engine/math/Math.h"

namespace engine {

// What a pushed pointer event says happened.
enum class PointerPhase { Down, Move, Up };

// Where a finger is in its press during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input : public Service {
public:
    Input();
    static Input& Current();

    // --- feeding (platform and automation interface) ------------------------------------------
    static void PushPointer(PointerPhase phase, Vec2 screenPos, int finger = 0);
    // Key names are matched without regard to case ("M", "Backspace", "Return", "Escape").
    static void PushKey(std::string key, bool down);
    static void PushText(std::string utf8);
    static void PushScroll(Vec2 delta);
    // A position counted from the top-left corner (SDL, most windowing systems) turned bottom-left.
    static Vec2 FromTopLeft(Vec2 topLeftPixels, float screenHeight);

    // --- queries (game code, the event system) ------------------------------------------------
    static int TouchCount();
    // The touch at `index` (0 .. TouchCount()-1) in the order the fingers went down.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    static Vec2 MouseScrollDelta();
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    // Text typed this frame, UTF-8; a backspace shows as '\b' and return as '\n', in typing order.
    static const std::string& InputString();

    // Forgets queued events and the current state (focus loss: no finger stays down).
    static void Reset();

private:
    enum class EventKind { Pointer, Key, Text, Scroll };
    struct QueuedEvent {
        EventKind kind = EventKind::Pointer;
        PointerPhase phase = PointerPhase::Move;
        Vec2 vector{0.0f};  // pointer position or scroll delta
        int finger = 0;
        bool down = false;
        std::string text{};  // key name (lower case) or typed text
    };
    struct KeyState {
        std::string name;
        bool held = false;
        bool down = false;  // went down this frame
        bool up = false;    // came up this frame
    };

    static Input* CurrentOrNull();
    // The touch that stands for mouse `button`, or null.
    static const Touch* MouseTouch(int button);
    static const KeyState* Key(std::string_view key);
    static void Push(QueuedEvent event);
    void BeginFrame();
    void AgeState();
    // Applies one queued event; false when it must wait for the next frame.
    bool Apply(const QueuedEvent& event);
    bool ApplyPointer(const QueuedEvent& event);
    bool ApplyKey(const QueuedEvent& event);
    Touch* FindTouch(int finger);
    const Touch* FindTouch(int finger) const;
    const KeyState* FindKey(std::string_view key) const;

    std::deque<QueuedEvent> queue;
    std::vector<Touch> touches;
    std::vector<KeyState> keys;
    std::string inputString;
    Vec2 mousePosition{0.0f};
    Vec2 scrollDelta{0.0f};
    FrameHook frameHook;
};

}  // namespace engine
