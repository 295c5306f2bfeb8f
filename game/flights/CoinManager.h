// CoinManager: launches the coins of a collect burst from a card toward the money counter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class ObjectPool;

class CoinManager : public engine::Component {
public:
    static inline engine::Ref<CoinManager> Instance;
    static constexpr float kSpreadX = 50.0f;
    static constexpr float kSpreadY = 40.0f;

    engine::Ref<engine::Node> target;  // the money counter; pulses as coins land when it has a CoinPanelObserver
    engine::Ref<ObjectPool> objectPool;

    void Awake() override;
    void OnDestroy() override;
    // Launches one coin from a random point near `customer`.
    void Setup(engine::Node& customer);
    // A coin has reached the counter: the counter pulses, so each landing is seen.
    void CoinArrived();
};

}  // namespace skyroutes
