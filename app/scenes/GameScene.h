// GameScene: the scene "Game": the managers of the play, the globe with its cities and camera,
// the HUD's panels, and the world controller wired to both.
#pragma once

#include <span>

#include "engine/core/Scene.h"

namespace skyroutes {

namespace content {
struct City;
}

class LevelContainer;
struct GlobeNodes;
struct HudNodes;

struct GameScene {
    // The world of the game's own cities.
    static void Build(engine::Scene& scene);
    // The same scene on another list of cities, in unlock order (at least three).
    static void BuildWithCities(engine::Scene& scene, std::span<const content::City> cities);

private:
    static void BuildManagers(engine::Scene& scene);
    static HudNodes BuildHud(engine::Scene& scene);
    static LevelContainer& BuildWorld(engine::Scene& scene, const GlobeNodes& globe, const HudNodes& hud, int maxLevel);
};

}  // namespace skyroutes
