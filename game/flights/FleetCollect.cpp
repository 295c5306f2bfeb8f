#include "game/flights/FleetCollect.h"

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

// A card's collect hides its earnings view at once, so a card already being collected is passed
// over and a second collect-all right after the first collects nothing twice.
void FleetCollect::CollectAll(const engine::Node& cards) {
    for (std::size_t i = 0; i < cards.ChildCount(); ++i)
        if (ItemPlane* card = CardAt(cards, i); card && card->OffersCollect()) card->CollectMoney();
}

}  // namespace skyroutes
