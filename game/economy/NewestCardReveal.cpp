/*
 * Counts the cards when asked, waits in a coroutine until that count grows, then scrolls to the
 * last card and fades its colour from the glow back to its own. Reveal must run before the new
 * card is added, or no growth is seen and nothing is shown.
 */
#include "game/economy/NewestCardReveal.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace skyroutes {

void NewestCardReveal::Reveal() {
    if (!cards) return;
    StartCoroutine(ShowNewest(cards->ChildCount()), "ShowNewest");
}

engine::Routine NewestCardReveal::ShowNewest(std::size_t before) {
    for (int frame = 0; frame < kWaitFrames && cards && cards->ChildCount() <= before; ++frame) co_await engine::NextFrame();
    if (!cards || cards->ChildCount() <= before) co_return;
    co_await engine::NextFrame();  // the list lays the card out
    if (!cards || cards->ChildCount() == 0) co_return;
    if (scroll) scroll->SetVerticalNormalizedPosition(0.0f);
    Glow(*cards->Child(cards->ChildCount() - 1));
}

void NewestCardReveal::Glow(engine::Node& card) {
    engine::Image* look = card.GetComponent<engine::Image>();
    if (!look) return;
    const engine::Color rest = look->color;
    const engine::Color bright = glow;
    // The tween outlives this call, so paint tests a Ref on every step instead of keeping the raw
    // pointer.
    const engine::Ref<engine::Image> target = *look;
    const auto paint = [target, rest, bright](float share) {
        if (target)
            target->color = {rest.r + (bright.r - rest.r) * share, rest.g + (bright.g - rest.g) * share,
                             rest.b + (bright.b - rest.b) * share, rest.a + (bright.a - rest.a) * share};
    };
    paint(1.0f);
    engine::Tween::To([] { return 1.0f; }, paint, 0.0f, kGlowSeconds).SetMotion(engine::Motion::Decorative);
}

}  // namespace skyroutes
