// TouchArea: an invisible raycast target. It catches taps over its rect (to give a button a larger
// hit area, or to block what lies behind a panel) and draws nothing.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class TouchArea : public Graphic {
public:
    bool Draws() const override { return false; }
};

}  // namespace engine
