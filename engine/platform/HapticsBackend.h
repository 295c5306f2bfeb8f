// HapticsBackend: what a device's vibration motor offers the game.
#pragma once

namespace engine {

enum class HapticStrength { Light, Medium };

struct HapticPulse {
    HapticStrength strength;
    bool operator==(const HapticPulse&) const = default;
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Pulse(HapticStrength strength) = 0;
};

}  // namespace engine
