// Haptics: short vibration pulses, sent to the chosen backend.
#pragma once

#include <memory>

#include "engine/platform/HapticsBackend.h"

namespace engine {

class Haptics {
public:
    static void Light();
    static void Medium();
    // Null restores the default, NullHapticsBackend, whose Recorded() lists the pulses.
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);

private:
    static std::unique_ptr<HapticsBackend>& backend();
};

}  // namespace engine
