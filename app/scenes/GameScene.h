// GameScene: the scene "Game": the managers of the play, the globe with its cities and camera,
// the HUD's panels, and the world controller wired to both.
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

struct GlobeNodes;
struct HudNodes;

struct GameScene {
    static void Build(engine::Scene& scene);

private:
    static void BuildManagers(engine::Scene& scene);
    static HudNodes BuildHud(engine::Scene& scene);
    static void BuildWorld(engine::Scene& scene, const GlobeNodes& globe, const HudNodes& hud);
};

}  // namespace skyroutes
