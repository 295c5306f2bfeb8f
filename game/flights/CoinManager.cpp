#include "game/flights/CoinManager.h"

#include "engine/core/Random.h"
#include "game/economy/GamePanel.h"
#include "game/flights/Coin.h"
#include "game/flights/ObjectPool.h"
#include "game/flights/PooledObject.h"
#include "game/frame/UIManager.h"

namespace skyroutes {

void CoinManager::Awake() { Instance = this; }

void CoinManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void CoinManager::Setup(engine::Node& customer) {
    PooledObject* pooled = objectPool ? objectPool->GetPooledObject() : nullptr;
    if (!pooled) return;
    engine::Node& coin = pooled->GetNode();
    const float x = engine::Random::Range(-kSpreadX, kSpreadX);
    const float y = engine::Random::Range(-kSpreadY, kSpreadY);
    coin.SetParent(&customer, false);
    coin.SetLocalPosition(engine::Vec3(x, y, 0.0f));
    if (UIManager::instance && UIManager::instance->gamePanel) coin.SetParent(&UIManager::instance->gamePanel->GetNode(), true);
    coin.SetLocalScale(engine::Vec3(0.0f));
    coin.SetActive(true);
    if (Coin* c = coin.GetComponent<Coin>()) c->Move();
}

}  // namespace skyroutes
