// CoinTemplate: "coin", one pooled coin of a collect burst.
#pragma once

#include "engine/core/Node.h"

namespace skyroutes {

struct CoinTemplate {
    static constexpr const char* kPath = "coin";
    static constexpr float kSize = 80.0f;

    // Root: a gold disc with PooledObject and Coin.
    static void Build(engine::Node& root);
};

}  // namespace skyroutes
