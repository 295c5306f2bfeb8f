// PointerUpHandler: implemented by UI components that react when the finger that went down on them
// comes up again, wherever it is by then.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
