// VibrationBackend: the game's pulses through the browser's Vibration API where there is one
// (phones' browsers mostly); elsewhere a pulse does nothing.
#pragma once

#include "engine/platform/HapticsBackend.h"

namespace engine {

class VibrationBackend : public HapticsBackend {
public:
    static constexpr int kLightMs = 10;
    static constexpr int kMediumMs = 25;

    void Pulse(HapticStrength strength) override;
};

}  // namespace engine
