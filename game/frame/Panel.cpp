/*
 * Switches a panel's node and its canvas group's alpha together. A fade in activates the node
 * before the alpha rises; a fade out deactivates it only once the alpha has reached 0, so the fade
 * can be seen.
 */
#include "game/frame/Panel.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace skyroutes {

engine::CanvasGroup* Panel::group() const { return GetComponent<engine::CanvasGroup>(); }

void Panel::Active(bool isActive) {
    group()->alpha = isActive ? 1.0f : 0.0f;
    GetNode().SetActive(isActive);
}

void Panel::ActiveSmooth(bool isActive, float duration, std::function<void()> onComplete) {
    engine::CanvasGroup& fade = *group();
    if (isActive) {
        GetNode().SetActive(true);
        engine::Tween::Fade(fade, 1.0f, duration).OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
        return;
    }
    // Lets the completion test whether the node still exists; onComplete runs either way.
    engine::Ref<engine::Node> node(GetNode());
    engine::Tween::Fade(fade, 0.0f, duration).OnComplete([node, onComplete] {
        if (node) node->SetActive(false);
        if (onComplete) onComplete();
    });
}

}  // namespace skyroutes
