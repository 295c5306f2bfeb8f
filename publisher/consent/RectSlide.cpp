// RectSlide: the elapsed time grows by the frame time before each step, so the first step comes in
// the frame the slide starts and the last one once the time is up.
#include "publisher/consent/RectSlide.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace publisher {

void RectSlide::PlaceX(engine::Node& rect, float x) { rect.EnsureRect().anchoredPosition.x = x; }

engine::Routine RectSlide::SlideX(engine::Ref<engine::Node> rect, float targetX, float seconds, std::function<void()> onArrived) {
    if (!rect) co_return;
    const float startX = rect->EnsureRect().anchoredPosition.x;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += engine::Time::deltaTime;
        if (!rect) co_return;
        PlaceX(*rect, elapsed >= seconds ? targetX : engine::Lerp(startX, targetX, elapsed / seconds));
        if (elapsed < seconds) co_await engine::NextFrame();
    }
    if (!rect) co_return;
    PlaceX(*rect, targetX);
    if (onArrived) onArrived();
}

}  // namespace publisher
