// Haptics: forwards pulses to one process-wide backend.
#include "engine/platform/Haptics.h"

#include <utility>

#include "engine/platform/NullHapticsBackend.h"

namespace engine {

// Built on first use; the returned reference lets SetBackend replace the owned backend.
std::unique_ptr<HapticsBackend>& Haptics::backend() {
    static std::unique_ptr<HapticsBackend> current = std::make_unique<NullHapticsBackend>();
    return current;
}

void Haptics::Light() { backend()->Pulse(HapticStrength::Light); }
void Haptics::Medium() { backend()->Pulse(HapticStrength::Medium); }

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> replacement) {
    // Assigning destroys the previous backend; the fallback keeps the pointer non-null, which
    // Light and Medium rely on without checking.
    backend() = replacement ? std::move(replacement) : std::make_unique<NullHapticsBackend>();
}

}  // namespace engine
