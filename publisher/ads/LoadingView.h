// LoadingView: the template at "PeloraSDK/Views/LoadingView", a full-screen cover saying that
// something is loading. The ad manager loads it at start; no ad flow shows it.
#pragma once

#include "engine/core/Node.h"

namespace publisher {

class LoadingView {
public:
    // Registers the template unless something is registered at its path already.
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace publisher
