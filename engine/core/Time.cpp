/*
 * Puts the shared static clock values back to the same defaults that their initialisers in the
 * header give.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    fixedTime = 0.0f;
    preciseTime = 0.0;
    preciseUnscaledTime = 0.0;
    frameCount = 0;
    targetFrameRate = 60;
    inFixedStep = false;
}

}  // namespace engine
