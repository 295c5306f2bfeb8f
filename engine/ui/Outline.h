// Outline: the Text on its node is drawn four more times beneath itself in `effectColor`, shifted
// by `distance` canvas units to each diagonal, so white text reads over any background (ice and
// desert as well as ocean). The outline fades with the text.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Outline : public Component {
public:
    Color effectColor = Color::Black();
    float distance = 2.0f;
};

}  // namespace engine
