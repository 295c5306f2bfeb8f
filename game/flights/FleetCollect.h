// FleetCollect: the plane cards of the fleet list seen together: how many of them offer their
// collect, and the collect of every one of them at once. Each card is collected by its own
// collect, so each pays as a single tap on it would: its coins fly from it, and its earnings leave
// it in the same flush that adds them to the money.
#pragma once

#include <cstddef>

#include "engine/core/Node.h"

namespace skyroutes {

class ItemPlane;

class FleetCollect {
public:
    // `cards` is the fleet list's content: each child carries a card.
    static int CountWaiting(const engine::Node& cards);
    // Collects every card that offers its collect.
    static void CollectAll(const engine::Node& cards);

    // The card of child `index` of `cards`, or null.
    static ItemPlane* CardAt(const engine::Node& cards, std::size_t index);
};

}  // namespace skyroutes
