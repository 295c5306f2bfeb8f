// VibrationBackend: navigator.vibrate, which a page may only call after the player's first tap.
#include "engine/platform/web/VibrationBackend.h"

#include <emscripten/emscripten.h>

namespace engine {

namespace {
EM_JS(void, Vibrate, (int milliseconds), {
    if (navigator.vibrate && navigator.userActivation && navigator.userActivation.hasBeenActive)
        navigator.vibrate(milliseconds);
});
}  // namespace

void VibrationBackend::Pulse(HapticStrength strength) {
    Vibrate(strength == HapticStrength::Light ? kLightMs : kMediumMs);
}

}  // namespace engine
