// NoticeScene: a window that only says why this copy of the game does not start (another copy
// runs in the same data folder): the one line, in the alert colour, on the night background.
#pragma once

#include <string>

#include "engine/core/Scene.h"

namespace skyroutes {

struct NoticeScene {
    static constexpr const char* kName = "Notice";

    static void Build(engine::Scene& scene, const std::string& line);
};

}  // namespace skyroutes
