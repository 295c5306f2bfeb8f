// RectSlide: moves a UI node's anchored x to a target at a steady speed over a time, one step a
// frame, landing exactly on the target; the consent screens slide their pages and switch knobs so.
#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace publisher {

class RectSlide {
public:
    // Slides `rect` from where it is to `targetX`, then calls `onArrived` (when given).
    static engine::Routine SlideX(engine::Ref<engine::Node> rect, float targetX, float seconds,
                                  std::function<void()> onArrived = nullptr);
    static void PlaceX(engine::Node& rect, float x);
};

}  // namespace publisher
