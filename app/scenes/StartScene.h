// StartScene: build index 0, the first scene the app opens: the publisher's consent question,
// the intro while the loading scene loads behind it, and the SDK object the start-up hands on.
#pragma once

#include "engine/core/Scene.h"

namespace skyroutes {

struct StartScene {
    static void Build(engine::Scene& scene);
};

}  // namespace skyroutes
