#include "game/flights/AirPort.h"

#include "engine/tween/Tween.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

void AirPort::Awake() { buyOrder = keys::order(airportsNumber).Read(); }

// Cities grow in when they first appear.
void AirPort::Start() {
    engine::Tween::Scale(GetNode(), kShownScale, 1.0f).SetDelay(0.2f).SetEase(engine::Ease::OutBounce);
}

void AirPort::ResourcesSpawn() {}

engine::Text* AirPort::NameLabelOf(const engine::Node& airport) {
    const engine::Node* holder = airport.ChildCount() > kNameHolderChild ? airport.Child(kNameHolderChild) : nullptr;
    if (!holder || holder->ChildCount() == 0) return nullptr;
    return holder->Child(0)->GetComponent<engine::Text>();
}

}  // namespace skyroutes
