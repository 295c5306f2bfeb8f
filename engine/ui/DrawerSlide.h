// DrawerSlide: slides its node down from its open place until only its top `shownShut` units (its
// own, before its scale) stay above that place's foot, and back. How far it is shut holds while the screen turns: the
// open place is the one its TurnsWithScreen gives for the screen as it is now (else the place the
// node had when it woke), so a turn never opens a shut drawer nor leaves it half out.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class DrawerSlide : public Component {
public:
    float shownShut = 0.0f;

    // Slides open or shut over `seconds`; the tween is returned for its options.
    Tween Slide(bool open, float seconds);
    float Shut() const { return shut; }  // 0 open, 1 shut

    void Awake() override;
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    Vec2 open{0.0f};
    float shut = 0.0f;
};

}  // namespace engine
