// ShownWhile: keeps some nodes shown exactly while a condition holds, checked after each frame's
// updates. For a look that follows state a builder can name but no component of its own owns: the
// hangar's arrows while there is more than one plane to step through, the mark over a part's
// button once the part is fully upgraded. It sits on a node that stays active while the nodes it
// shows matter (their screen), so it costs nothing while that screen is shut.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class ShownWhile : public Component {
public:
    std::function<bool()> condition;  // none: never holds
    std::vector<Ref<Node>> shown;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace engine
