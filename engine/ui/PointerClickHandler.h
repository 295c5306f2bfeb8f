// PointerClickHandler: implemented by UI components that react to a finger going down and coming up on them.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
