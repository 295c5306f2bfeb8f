// PointerEventData: what the event system knows about one finger while it is down, handed to the
// pointer handlers of UI components. Positions are screen pixels, origin bottom-left.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0.0f};       // where the finger is now
    Vec2 delta{0.0f};          // movement since the last event
    Vec2 pressPosition{0.0f};  // where it went down
    Ref<Node> pointerEnter;    // the raycast target under the finger
    Ref<Node> pointerPress;    // the node that took the press (or will take the click)
    Ref<Node> rawPointerPress; // the raycast target hit at press time, handler or not
    Ref<Node> pointerDrag;     // the node that takes drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a pointer-down handler clears it to take drags at once (sliders)
};

}  // namespace engine
