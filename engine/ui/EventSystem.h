// EventSystem: routes the fingers of engine::Input to the UI, once a frame at FramePhase::Input.
// For each finger it finds the topmost raycast target under it (canvases by sort order, then tree
// order: later siblings on top), skipping what is inactive, disabled, clipped by a RectMask or
// under a canvas group that lets raycasts through. Pointer-down, up, click and the drag events go
// to the nearest node at or above the hit whose components handle them, as in uGUI: a click needs
// the finger to come up over the node that took the press, and a drag that another node takes
// cancels the click.
#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Ref.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class EventSystem : public Service {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels a finger moves before a drag starts
    static constexpr int kTapFinger = -1;           // the finger of Tap, one no platform reports

    EventSystem();
    static EventSystem& Current() { return Application::Current().GetService<EventSystem>(); }

    // The topmost raycast target under `screenPixels`, or null; with `ignored`, what lies in that
    // node's tree is looked through.
    Node* Raycast(Vec2 screenPixels, const Node* ignored = nullptr);
    // Whether a tap at `screenPixels` would land on `target` or on something inside it, were
    // `ignored`'s tree not there.
    bool Reaches(const Node& target, Vec2 screenPixels, const Node* ignored = nullptr);
    // A finger pressed and lifted at `screenPixels` at once, between frames (the automation
    // interface's taps): down, up and click go where a real tap's would. The node that took the
    // click, or null when the tap clicked nothing.
    Node* Tap(Vec2 screenPixels);
    // Whether the finger's last position was over a UI raycast target; for finger 0 with no press
    // this is the hovering mouse. Game code asks it before treating a touch as its own.
    bool IsPointerOverUi(int finger = 0);
    // Whether a finger going down at `screenPixels` would press a control: something active there
    // or above it takes clicks.
    bool PressesControl(Vec2 screenPixels);

    // The control that takes typed input (an input field), or null.
    Node* Selected() const { return selected.Get(); }
    void SetSelected(Node* node);

private:
    struct Pointer {
        PointerEventData data;
        bool ended = false;
    };

    void Process();
    void DropFinishedPointers();
    Pointer* Find(int finger);
    void Press(const Touch& touch);
    void Move(Pointer& pointer, const Touch& touch);
    // True when the release clicked the node that took the press.
    bool Release(Pointer& pointer, const Touch& touch);
    void Cancel(Pointer& pointer);
    void BeginDragIfPastThreshold(PointerEventData& data);
    Node* RaycastCanvas(Canvas& canvas, Vec2 screenPixels, const Node* ignored);

    std::vector<Pointer> pointers;
    std::vector<Touch> touches;      // this frame's touches, copied so handlers may push input
    Ref<Node> selected;
    FrameHook frameHook;
};

}  // namespace engine
