// NewestCardReveal: after a purchase, scrolls the fleet list to the card of the plane just
// bought (the list's last) and makes it glow once, so the player sees where the new plane went.
// The card is made when the new plane starts, a frame or two after the purchase.
#pragma once

#include <cstddef>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace skyroutes {

class NewestCardReveal : public engine::Component {
public:
    static constexpr int kWaitFrames = 10;  // for the new card, at most
    static constexpr float kGlowSeconds = 0.8f;

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Node> cards;  // the list's content
    engine::Color glow = engine::Color::White();

    // On a purchase.
    void Reveal();

private:
    engine::Routine ShowNewest(std::size_t before);
    void Glow(engine::Node& card);
};

}  // namespace skyroutes
