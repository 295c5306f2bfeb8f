// Modal: makes a panel hold the screen while it is shown. Its backdrop, a dimming screen built just
// behind the panel, is shown exactly while the panel is active, so the world behind it is held back
// and every tap that misses the panel lands on the backdrop instead of what lies below.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class Modal : public Component {
public:
    static constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.4f};

    Ref<Node> backdrop;

    void OnEnable() override { ShowBackdrop(true); }
    void OnDisable() override { ShowBackdrop(false); }

private:
    void ShowBackdrop(bool shown) const {
        if (backdrop) backdrop->SetActive(shown);
    }
};

}  // namespace engine
