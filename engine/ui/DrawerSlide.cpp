/*
 * Tweens one shut fraction and turns it into a downward offset from the open place, reapplied each
 * LateUpdate so that a screen turn mid-slide is followed.
 */
#include "engine/ui/DrawerSlide.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/TurnsWithScreen.h"

namespace engine {

void DrawerSlide::Awake() { open = GetNode().EnsureRect().anchoredPosition; }

Tween DrawerSlide::Slide(bool opening, float seconds) {
    Tween::KillTarget(*this);
    const Ref<DrawerSlide> self(*this);
    // Starting from the current fraction lets a slide reversed midway carry on without a jump.
    return Tween::To([self] { return self ? self->shut : 0.0f; },
                     [self](float value) {
                         if (!self) return;
                         self->shut = value;
                         self->Apply();
                     },
                     opening ? 0.0f : 1.0f, seconds)
        .SetTarget(*this);
}

void DrawerSlide::Apply() {
    RectData& rect = GetNode().EnsureRect();
    const TurnsWithScreen* turns = GetNode().GetComponent<TurnsWithScreen>();
    const RectData& given = turns ? turns->Given() : rect;
    const Vec2 from = turns ? given.anchoredPosition : open;
    // Its own units, as its scale draws them in its parent's.
    const float travel = (given.sizeDelta.y - shownShut) * GetNode().LocalScale().y;
    // With a height of 600, shownShut 100 and scale 0.5, travel is 250, so half shut lies 125
    // lower.
    rect.anchoredPosition = {from.x, from.y - shut * travel};
}

}  // namespace engine
