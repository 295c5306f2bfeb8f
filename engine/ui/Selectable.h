// Selectable: the base of the controls a player operates (buttons, sliders, input fields). A
// control takes input only while its own flag and every enclosing canvas group allow it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
};

}  // namespace engine
