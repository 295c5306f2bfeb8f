// NullHapticsBackend: a process-wide record of pulses in place of a vibration.
#include "engine/platform/NullHapticsBackend.h"

namespace engine {

std::vector<HapticPulse>& NullHapticsBackend::recorded() {
    static std::vector<HapticPulse> pulses;
    return pulses;
}

void NullHapticsBackend::Pulse(HapticStrength strength) { recorded().push_back({strength}); }

std::vector<HapticPulse> NullHapticsBackend::Recorded() { return recorded(); }

void NullHapticsBackend::ClearRecorded() { recorded().clear(); }

}  // namespace engine
