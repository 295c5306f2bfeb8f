// BeginDragHandler: implemented by UI components that react to the finger that went down on them
// moving past the drag threshold.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
