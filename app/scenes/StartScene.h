// StartScene: build index 0, the first scene the app opens.
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

struct StartScene {
    static void Build(engine::Scene& scene);
};

}  // namespace skyroutes
