#include "game/flights/CoinManager.h"

#include "engine/core/Random.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/GamePanel.h"
#include "game/flights/Coin.h"
#include "game/flights/CoinPanelObserver.h"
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
    // A coin is a UI node: its rect places it, so its place is kept in canvas units across the
    // re-hanging, where a transform's world position would say nothing about where it is drawn.
    coin.SetParent(&customer, false);
    engine::RectData& rect = coin.EnsureRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vec2(0.5f);
    rect.anchoredPosition = engine::Vec2(x, y);
    if (UIManager::instance && UIManager::instance->gamePanel) {
        const engine::Vec2 at = engine::UiLayout::PivotPoint(coin);
        coin.SetParent(&UIManager::instance->gamePanel->GetNode(), false);
        engine::UiLayout::MovePivotTo(coin, at);
    }
    coin.SetLocalScale(engine::Vec3(0.0f));
    coin.SetActive(true);
    if (Coin* c = coin.GetComponent<Coin>()) c->Move();
}

void CoinManager::CoinArrived() {
    if (CoinPanelObserver* pulse = target ? target->GetComponent<CoinPanelObserver>() : nullptr) pulse->Scale();
}

}  // namespace skyroutes
