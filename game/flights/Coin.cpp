#include "game/flights/Coin.h"

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "game/flights/CoinManager.h"
#include "game/flights/PooledObject.h"

namespace skyroutes {

void Coin::Awake() { pooledObject = GetNode().GetComponent<PooledObject>(); }

void Coin::Move() {
    engine::Node& coin = GetNode();
    const engine::Node* counter = CoinManager::Instance ? CoinManager::Instance->target.Get() : nullptr;
    const engine::Vec3 to = counter ? counter->Position() : coin.Position();
    engine::Ref<Coin> self = this;
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(coin, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(kPause)
        .Append(engine::Tween::Move(coin, to, kFlySeconds).SetEase(engine::Ease::InBack))
        .OnComplete([self] {
            if (!self) return;
            self->GetNode().SetActive(false);
            if (self->pooledObject) self->pooledObject->Release();
        });
}

}  // namespace skyroutes
