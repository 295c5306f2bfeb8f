// AudioSystem: backend ownership, the per-frame advance and the listener state.
#include "engine/platform/AudioSystem.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/platform/NullAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() : backend(std::make_unique<NullAudioBackend>()) {
    // At the frame's start, so a sound started during a frame has played a frame's time by the next.
    frameHook = FrameHook(FramePhase::Input, [this] { backend->Advance(Time::unscaledDeltaTime); });
}

AudioSystem& AudioSystem::Current() { return Application::Current().GetService<AudioSystem>(); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> replacement) {
    backend = replacement ? std::move(replacement) : std::make_unique<NullAudioBackend>();
    backend->SetMasterVolume(volume);
    backend->SetMasterPaused(paused);
}

void AudioSystem::SetVolume(float value) {
    volume = Clamp01(value);
    backend->SetMasterVolume(volume);
}

void AudioSystem::SetPaused(bool value) {
    paused = value;
    backend->SetMasterPaused(paused);
}

}  // namespace engine
