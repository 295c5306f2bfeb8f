// GameScene: the scene "Game": the managers of the play and the HUD's panels.
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

struct GameScene {
    static void Build(engine::Scene& scene);

private:
    static void BuildManagers(engine::Scene& scene);
    static void BuildHud(engine::Scene& scene);
};

}  // namespace skyroutes
