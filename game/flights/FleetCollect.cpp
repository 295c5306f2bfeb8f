#include "game/flights/FleetCollect.h"

#include "engine/math/Numbers.h"
#include "game/flights/ItemPlane.h"

namespace skyroutes {

ItemPlane* FleetCollect::CardAt(const engine::Node& cards, std::size_t index) {
    const engine::Node* child = cards.Child(index);
    return child ? child->GetComponent<ItemPlane>() : nullptr;
}

int FleetCollect::CountWaiting(const engine::Node& cards) {
    int waiting = 0;
    for (std::size_t i = 0; i < cards.ChildCount(); ++i)
        if (const ItemPlane* card = CardAt(cards, i); card && card->OffersCollect()) ++waiting;
    return waiting;
}

int FleetCollect::WaitingTotal(const engine::Node& cards) {
    int total = 0;
    for (std::size_t i = 0; i < cards.ChildCount(); ++i)
        if (const ItemPlane* card = CardAt(cards, i); card && card->OffersCollect())
            total = engine::SaturatingAdd(total, card->takeMoney);
    return total;
}

// A card's collect hides its earnings view at once, so a card already being collected is passed
// over and a second collect-all right after the first collects nothing twice.
int FleetCollect::CollectAll(const engine::Node& cards) {
    int collected = 0;
    for (std::size_t i = 0; i < cards.ChildCount(); ++i)
        if (ItemPlane* card = CardAt(cards, i); card && card->OffersCollect()) {
            card->CollectMoney();
            ++collected;
        }
    return collected;
}

}  // namespace skyroutes
