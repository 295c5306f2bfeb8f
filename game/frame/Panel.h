// Panel: the base of the game's UI panels. A panel is shown (active, alpha 1) or hidden (inactive,
// alpha 0), at once or by a fade of the canvas group on its node.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace skyroutes {

class Panel : public engine::Component {
public:
    // The fade group of the panel's node, looked up each time.
    engine::CanvasGroup* group() const;

    void Active(bool isActive);
    // Fades to shown or hidden over `duration` with the default easing. A second call while a fade
    // runs starts another fade beside it; the first is not stopped.
    void ActiveSmooth(bool isActive, float duration, std::function<void()> onComplete = nullptr);
};

}  // namespace skyroutes
