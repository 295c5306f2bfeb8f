// LoadingScene: build index 1: the loading screen with its bar, which opens "Game".
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

struct LoadingScene {
    static void Build(engine::Scene& scene);
};

}  // namespace skyroutes
