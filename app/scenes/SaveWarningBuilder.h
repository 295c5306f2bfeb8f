// SaveWarningBuilder: the one-line notice that progress cannot be saved, below the HUD's top strip,
// in a node of its own over the rest of the HUD.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct SaveWarningBuilder {
    static constexpr const char* kText = "Progress cannot be saved right now";

    static void Build(engine::Node& canvas);
};

}  // namespace skyroutes
