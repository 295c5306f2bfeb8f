/*
 * Starts one endless back-and-forth tween, a second each way, so a full blink takes two seconds.
 */
#include "game/frame/BlinkText.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace skyroutes {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

void BlinkText::Start() {
    constexpr float kSeconds = 1.0f;
    if (fadeOut) {
        Tween::Fade(*GetComponent<engine::Text>(), 0.3f, kSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .SetMotion(engine::Motion::Ambient);
        return;
    }
    // Scaling works about the pivot; centred, the label swells evenly instead of drifting to one
    // side.
    GetNode().EnsureRect().pivot = {0.5f, 0.5f};
    Tween::Scale(GetNode(), 1.2f, kSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetMotion(engine::Motion::Ambient);
}

}  // namespace skyroutes
