// SceneButtons: the buttons of a scene that a player could tap for an operation right now.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace skyroutes::test {

// The active, enabled buttons bound to `handler` ("Class.Method"), in scene order.
inline std::vector<engine::Button*> ActiveButtonsBound(const engine::Scene& scene, const std::string& handler) {
    std::vector<engine::Button*> all, bound;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(all);
    for (engine::Button* button : all)
        for (const std::string& name : button->HandlerNames())
            if (name == handler && button->IsActiveAndEnabled()) bound.push_back(button);
    return bound;
}

}  // namespace skyroutes::test
