// AudioSource: the clip's voice and the one-shot voices, kept in step with the source's settings.
#include "engine/platform/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/AudioSystem.h"

namespace engine {

namespace {
constexpr float kMaxPitch = 3.0f;
// Looked up at each use rather than kept, because AudioSystem::SetBackend destroys the old backend
// when it replaces it.
AudioBackend& Backend() { return AudioSystem::Current().Backend(); }
}  // namespace

VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
    return {mute ? 0.0f : volume * volumeScale, pitch, looping};
}

void AudioSource::ApplySettings() {
    // With nothing started, the fields simply wait for the next Start.
    if (voice == AudioBackend::kNoVoice && oneShots.empty()) return;
    AudioBackend& backend = Backend();
    if (voice != AudioBackend::kNoVoice) backend.Change(voice, Settings(1.0f, loop));
    // One-shots never loop, whatever the source's own setting.
    for (const OneShot& shot : oneShots) backend.Change(shot.voice, Settings(shot.volumeScale, false));
}

// One-shots keep sounding. A start time set for the old clip is dropped, so SetTime has to come
// after this.
void AudioSource::SetClip(AudioClipPtr value) {
    if (voice != AudioBackend::kNoVoice) Backend().Stop(voice);
    voice = AudioBackend::kNoVoice;
    paused = false;
    startTime = 0.0f;
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    pitch = Clamp(value, 0.0f, kMaxPitch);
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplySettings();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplySettings();
}

bool AudioSource::CanPlay(const AudioClip* what) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource: [" + GetNode().Path() + "] is disabled, cannot play");
        return false;
    }
    if (!what) {
        Log::Warning("AudioSource: [" + GetNode().Path() + "] has no clip to play");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip.get())) return;
    if (paused) {
        UnPause();
        return;
    }
    AudioBackend& backend = Backend();
    // Stopped first so that a second Play restarts the clip instead of layering it.
    if (voice != AudioBackend::kNoVoice) backend.Stop(voice);
    voice = backend.Start(clip, Settings(1.0f, loop), startTime);
    // Used once: the next Play begins at 0 unless SetTime stores a new start.
    startTime = 0.0f;
}

void AudioSource::Stop() {
    // Reset ahead of the early return, so stopping an idle source still clears a pending start
    // time.
    paused = false;
    startTime = 0.0f;
    if (voice == AudioBackend::kNoVoice && oneShots.empty()) return;
    AudioBackend& backend = Backend();
    if (voice != AudioBackend::kNoVoice) backend.Stop(voice);
    for (const OneShot& shot : oneShots) backend.Stop(shot.voice);
    voice = AudioBackend::kNoVoice;
    oneShots.clear();
}

void AudioSource::Pause() {
    if (paused || !Backend().IsActive(voice)) return;
    Backend().SetPaused(voice, true);
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    Backend().SetPaused(voice, false);
    paused = false;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!CanPlay(oneShot.get())) return;
    // Done at each new one-shot, so ended entries don't pile up between calls to Stop.
    ForgetEndedOneShots();
    // Negative scales become 0; no upper limit applies here.
    const float scale = std::max(0.0f, volumeScale);
    oneShots.push_back({Backend().Start(oneShot, Settings(scale, false), 0.0), scale});
}

void AudioSource::ForgetEndedOneShots() {
    if (oneShots.empty()) return;
    AudioBackend& backend = Backend();
    std::erase_if(oneShots, [&backend](const OneShot& shot) { return !backend.IsActive(shot.voice); });
}

bool AudioSource::IsPlaying() const {
    if (voice == AudioBackend::kNoVoice && oneShots.empty()) return false;
    const AudioBackend& backend = Backend();
    // Pause holds only the clip's voice, so a paused source still counts as playing while a
    // one-shot sounds.
    if (!paused && backend.IsActive(voice)) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [&backend](const OneShot& shot) { return backend.IsActive(shot.voice); });
}

float AudioSource::GetTime() const {
    // Once the voice has ended this falls back to startTime, which is 0 unless SetTime has stored
    // one since.
    if (voice != AudioBackend::kNoVoice && Backend().IsActive(voice)) return static_cast<float>(Backend().Position(voice));
    return startTime;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the stored time becomes 0 too.
    const float length = clip ? clip->Duration() : 0.0f;
    const float clamped = Clamp(seconds, 0.0f, length);
    if (voice != AudioBackend::kNoVoice && Backend().IsActive(voice))
        Backend().Seek(voice, clamped);
    else
        startTime = clamped;
}

void AudioSource::OnEnable() {
    // Checking the clip here spares a source without one the warning from CanPlay.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
