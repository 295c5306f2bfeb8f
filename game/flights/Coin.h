// Coin: one coin of a collect burst; it pops up and flies to the money counter, then goes back to
// its pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class PooledObject;

class Coin : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.45f;
    static constexpr float kPause = 0.005f;
    static constexpr float kFlySeconds = 0.9f;

    engine::Ref<PooledObject> pooledObject;

    void Awake() override;
    void Move();
};

}  // namespace skyroutes
