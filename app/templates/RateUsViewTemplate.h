// RateUsViewTemplate: the rate-us screen loaded by path "PeloraSDK/Views/RateUsView".
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct RateUsViewTemplate {
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
