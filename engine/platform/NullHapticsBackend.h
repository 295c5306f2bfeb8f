// NullHapticsBackend: haptics for machines without a motor; it records pulses for tests and the driver.
#pragma once

#include <vector>

#include "engine/platform/HapticsBackend.h"

namespace engine {

class NullHapticsBackend : public HapticsBackend {
public:
    void Pulse(HapticStrength strength) override;

    // Every pulse any null backend received since the last clear, oldest first.
    static std::vector<HapticPulse> Recorded();
    static void ClearRecorded();

private:
    static std::vector<HapticPulse>& recorded();
};

}  // namespace engine
