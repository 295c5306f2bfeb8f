// EndDragHandler: implemented by UI components that react to the finger that was dragging them coming up.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
