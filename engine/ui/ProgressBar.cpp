/*
 * Moves the drawn fill toward its target at a steady pace.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/Time.h"

namespace engine {

void ProgressBar::LateUpdate() {
    const float target = DrawnFill();
    // With fillSeconds 2, a frame of 0.5 s moves it by at most 0.25.
    shown = fillSeconds > 0.0f ? MoveTowards(shown, target, Time::deltaTime / fillSeconds) : target;
    if (fill) fill->SetFillAmount(shown);
}

}  // namespace engine
