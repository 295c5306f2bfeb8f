// Add: clears the resume flag when it is made, so that a new launch does not reload the game on
// the first pause before the time has been saved again.
#pragma once

#include "engine/core/Component.h"

namespace skyroutes {

class Add : public engine::Component {
public:
    void Awake() override;
};

}  // namespace skyroutes
