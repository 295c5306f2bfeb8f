// DragHandler: implemented by UI components that react to each move of the finger that is dragging them.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
