// NullAudioBackend: voice bookkeeping on the frame clock and the record of starts.
#include "engine/platform/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::Start(const AudioClipPtr& clip, const VoiceSettings& settings,
                                              double startSeconds) {
    // A null clip uses up no id and leaves no record, so every stored voice has a clip that the
    // other methods can dereference.
    if (!clip) return kNoVoice;
    Record(*clip, settings);
    voices.push_back({++lastId, clip, settings, std::max(0.0, startSeconds), false});
    return lastId;
}

void NullAudioBackend::Record(const AudioClip& clip, const VoiceSettings& settings) {
    // At the limit the oldest entry makes room: start number 4097 pushes out number 1.
    if (recorded.size() >= kMaxRecorded) recorded.erase(recorded.begin());
    recorded.push_back({clip.Name(), settings.volume, settings.pitch, settings.loop, Time::preciseTime});
}

// The pointer leads into `voices`, so it holds only until Start, Stop or Advance changes the
// vector.
NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices.end() ? nullptr : &*it;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    return const_cast<NullAudioBackend*>(this)->Find(voice);
}

void NullAudioBackend::Stop(VoiceId voice) {
    std::erase_if(voices, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void NullAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = Find(voice)) v->settings = settings;
}

void NullAudioBackend::Seek(VoiceId voice, double seconds) {
    // Seeking to the very end is allowed; an unpaused, non-looping voice is then removed by the
    // next Advance.
    if (Voice* v = Find(voice)) v->position = std::clamp(seconds, 0.0, static_cast<double>(v->clip->Duration()));
}

double NullAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

void NullAudioBackend::Advance(float seconds) {
    if (masterPaused) return;
    for (Voice& v : voices) {
        if (v.paused) continue;
        const double length = v.clip->Duration();
        // A negative pitch counts as 0 and holds the voice in place. At pitch 2, 0.5 s moves it
        // 1.0 s; a looping 3 s clip at 2.5 s reaches 3.5 s and wraps to 0.5 s.
        v.position += static_cast<double>(seconds) * std::max(0.0f, v.settings.pitch);
        if (v.settings.loop && length > 0.0) v.position = std::fmod(v.position, length);
    }
    // Wrapped loops stay below their length and so survive, but a looping clip of zero length is
    // removed here. A paused voice stays even at its end. Removal waits until the loop is over
    // because erasing would invalidate its iteration.
    std::erase_if(voices, [](const Voice& v) { return !v.paused && v.position >= v.clip->Duration(); });
}

}  // namespace engine
