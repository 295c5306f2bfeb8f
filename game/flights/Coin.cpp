#include "game/flights/Coin.h"

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiLayout.h"
#include "game/flights/CoinManager.h"
#include "game/flights/PooledObject.h"

namespace skyroutes {

void Coin::Awake() { pooledObject = GetNode().GetComponent<PooledObject>(); }

// The counter's place is taken in canvas units, where both it and the coin are laid out, and
// reached through the coin's anchored position.
void Coin::Move() {
    engine::Node& coin = GetNode();
    const engine::Node* counter = CoinManager::Instance ? CoinManager::Instance->target.Get() : nullptr;
    const engine::Vec2 to = counter ? engine::UiLayout::AnchoredPositionAt(coin, engine::UiLayout::WorldRect(*counter).Center())
                                    : coin.EnsureRect().anchoredPosition;
    engine::Ref<Coin> self = this;
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(coin, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(kPause)
        .Append(engine::Tween::AnchorPos(coin, to, kFlySeconds).SetEase(engine::Ease::InBack))
        .SetMotion(engine::Motion::Guiding)
        .OnComplete([self] {
            if (!self) return;
            if (CoinManager::Instance) CoinManager::Instance->CoinArrived();
            self->GetNode().SetActive(false);
            if (self->pooledObject) self->pooledObject->Release();
        });
}

}  // namespace skyroutes
