// PointerDownHandler: implemented by UI components that react to a finger going down on them (or
// on a child that does not take the press itself).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
