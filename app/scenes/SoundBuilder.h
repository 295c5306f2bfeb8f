// SoundBuilder: the sound of the scene "Game": the sound manager with the game's effects, the
// music holder, and every effect bound to its moment. Buttons get theirs as a second listener
// after the game's own; purchases, landings and new cities through the events their components
// raise. Each listener looks the manager up when it fires, so a rebuilt scene reaches the one kept
// across loads.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/economy/PlaneMarket.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

struct SoundBuilder {
    static constexpr const char* kPlayHandler = "SoundManager.Play";

    // After everything else of the scene is built; every button of the scene is under `canvas`.
    static void Build(engine::Scene& scene, engine::Node& canvas, LevelContainer& world, PlaneMarket& market);
    // Gives every button under `root` its effect: the one its operation names, else a tap. A
    // button with no operation yet, or with its effect already, is left as it is.
    static void BindButtons(engine::Node& root);

private:
    static void BuildManager(engine::Scene& scene);
    static void BuildMusic(engine::Scene& scene);
    static void BindMoments(LevelContainer& world, PlaneMarket& market);
};

}  // namespace skyroutes
