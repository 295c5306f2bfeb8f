// WebAudioBackend: the voices' book-keeping here, the nodes in Module.skyroutesAudio.
#include "engine/platform/web/WebAudioBackend.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <span>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The context is made inside the first gesture's handler, where the browser lets it run.
EM_JS(int, AudioOpen, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = { context: null, master: null, volume: 1, paused: false, buffers: new Map(), voices: new Map() };
    Module.skyroutesAudio = audio;
    audio.wake = function() {
        // The first gesture builds the context, with the volume that AudioMaster stored before
        // there was one; later gestures reuse it.
        if (!audio.context) {
            audio.context = new Context();
            audio.master = audio.context.createGain();
            audio.master.gain.value = audio.volume;
            audio.master.connect(audio.context.destination);
        }
        // The paused test keeps a tap from restarting sound while the game holds it paused.
        if (!audio.paused && audio.context.state === "suspended") audio.context.resume();
    };
    for (const name of ["pointerdown", "touchend", "keydown"]) window.addEventListener(name, audio.wake, { capture: true });
    return 1;
});

// Advance polls this to learn that a gesture has made the context.
EM_JS(int, AudioLive, (), { return Module.skyroutesAudio && Module.skyroutesAudio.context ? 1 : 0; });

EM_JS(void, AudioClose, (), {
    const audio = Module.skyroutesAudio;
    if (!audio) return;
    for (const name of ["pointerdown", "touchend", "keydown"]) window.removeEventListener(name, audio.wake, { capture: true });
    if (audio.context) audio.context.close();
    Module.skyroutesAudio = null;
});

// HEAPF32 is indexed in floats, so the byte address is divided by four: 4096 becomes 1024. An
// empty clip still gets one silent sample, because createBuffer refuses a length of 0. The samples
// are copied, so the buffer doesn't depend on the game's memory afterwards.
EM_JS(void, AudioUpload, (int id, const float* samples, int count, int rate), {
    const audio = Module.skyroutesAudio;
    const buffer = audio.context.createBuffer(1, Math.max(count, 1), rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    audio.buffers.set(id, buffer);
});

EM_JS(void, AudioForget, (int id), { Module.skyroutesAudio.buffers.delete(id); });

// Wires source to gain to master, so a voice's volume and the master volume multiply. The context
// must exist and the buffer must have been uploaded.
EM_JS(void, AudioPlay, (double voice, int buffer, float volume, float pitch, int loop, double offset), {
    const audio = Module.skyroutesAudio;
    const source = audio.context.createBufferSource();
    const gain = audio.context.createGain();
    source.buffer = audio.buffers.get(buffer);
    source.loop = !!loop;
    source.playbackRate.value = pitch;
    gain.gain.value = volume;
    source.connect(gain).connect(audio.master);
    source.start(0, Math.min(offset, source.buffer.duration));
    audio.voices.set(voice, { source: source, gain: gain });
});

// Does nothing for a voice without nodes, so callers needn't know whether it is sounding.
EM_JS(void, AudioSilence, (double voice), {
    const audio = Module.skyroutesAudio;
    const playing = audio.voices.get(voice);
    if (!playing) return;
    playing.source.stop();
    playing.source.disconnect();
    playing.gain.disconnect();
    audio.voices.delete(voice);
});

EM_JS(void, AudioVolume, (double voice, float volume), {
    const playing = Module.skyroutesAudio.voices.get(voice);
    if (playing) playing.gain.gain.value = volume;
});

// Volume and pause are stored even without a context, for wake to apply when it makes one.
EM_JS(void, AudioMaster, (float volume, int paused), {
    const audio = Module.skyroutesAudio;
    audio.volume = volume;
    audio.paused = !!paused;
    if (!audio.context) return;
    audio.master.gain.value = volume;
    if (paused) audio.context.suspend();
    else if (audio.context.state === "suspended") audio.context.resume();
});

// A double reaches JavaScript as a plain number, exact for whole values up to 2^53, and so serves
// as the Map's key.
double VoiceKey(AudioBackend::VoiceId id) { return static_cast<double>(id); }
}  // namespace

std::unique_ptr<WebAudioBackend> WebAudioBackend::Open() {
    if (!AudioOpen()) {
        Log::Warning("Audio: this browser has no Web Audio, the game plays without sound");
        return nullptr;
    }
    return std::unique_ptr<WebAudioBackend>(new WebAudioBackend());
}

WebAudioBackend::~WebAudioBackend() { AudioClose(); }

int WebAudioBackend::BufferFor(const AudioClipPtr& clip) {
    // Entries are keyed by the clip's address, which a new clip may reuse once the old one is
    // gone. The expired test catches that, and the stale buffer is replaced instead of being
    // played for the wrong clip. An id of 0 marks an entry with no upload yet.
    Buffer& buffer = buffers[clip.get()];
    if (buffer.id != 0 && !buffer.clip.expired()) return buffer.id;
    if (buffer.id != 0) AudioForget(buffer.id);
    buffer.clip = clip;
    buffer.id = nextBuffer++;
    const std::span<const float> samples = clip->Samples();
    AudioUpload(buffer.id, samples.data(), static_cast<int>(samples.size()), AudioClip::kSampleRate);
    return buffer.id;
}

// Brings the nodes in line with the voice's record. A Web Audio source can be started only once,
// so resuming, seeking or changing pitch drops the old source and starts a new one at the recorded
// position. A paused voice, or one from before the context exists, stays silent but keeps its
// record.
void WebAudioBackend::Sound(VoiceId id, const Voice& voice) {
    AudioSilence(VoiceKey(id));
    if (voice.paused || !live) return;
    AudioPlay(VoiceKey(id), BufferFor(voice.clip), voice.settings.volume, voice.settings.pitch, voice.settings.loop,
              voice.position);
}

AudioBackend::VoiceId WebAudioBackend::Start(const AudioClipPtr& clip, const VoiceSettings& settings,
                                             double startSeconds) {
    if (!clip) return kNoVoice;
    const VoiceId id = nextVoice++;
    Voice& voice = voices[id];
    voice.clip = clip;
    voice.settings = settings;
    // NaN, infinity and negative times become 0, since the source's start call throws on them.
    voice.position = std::isfinite(startSeconds) && startSeconds > 0.0 ? startSeconds : 0.0;
    Sound(id, voice);
    return id;
}

void WebAudioBackend::Stop(VoiceId voice) {
    AudioSilence(VoiceKey(voice));
    voices.erase(voice);
}

void WebAudioBackend::SetPaused(VoiceId id, bool paused) {
    auto found = voices.find(id);
    // An unchanged state returns early, as Sound would restart the source for nothing.
    if (found == voices.end() || found->second.paused == paused) return;
    found->second.paused = paused;
    Sound(id, found->second);
}

// A new pitch or loop needs a new source; a new volume only the gain.
void WebAudioBackend::Change(VoiceId id, const VoiceSettings& settings) {
    auto found = voices.find(id);
    if (found == voices.end()) return;
    Voice& voice = found->second;
    // Compared before the settings are overwritten, and stored before Sound, which reads them from
    // the voice.
    const bool restart = settings.pitch != voice.settings.pitch || settings.loop != voice.settings.loop;
    voice.settings = settings;
    if (restart)
        Sound(id, voice);
    else
        AudioVolume(VoiceKey(id), settings.volume);
}

void WebAudioBackend::Seek(VoiceId id, double seconds) {
    auto found = voices.find(id);
    if (found == voices.end()) return;
    // A position past the end is accepted; Advance then ends the voice or wraps it.
    found->second.position = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    Sound(id, found->second);
}

// A paused voice counts as active; it leaves the map through Stop or when Advance ends it.
bool WebAudioBackend::IsActive(VoiceId voice) const { return voices.contains(voice); }

// The position is the one Advance last reckoned, not a reading of the browser's audio clock.
double WebAudioBackend::Position(VoiceId id) const {
    auto found = voices.find(id);
    return found == voices.end() ? 0.0 : found->second.position;
}

void WebAudioBackend::SetMasterVolume(float volume) {
    masterVolume = volume;
    AudioMaster(masterVolume, masterPaused);
}

void WebAudioBackend::SetMasterPaused(bool paused) {
    // Advance reads this too, so positions stand still while the context is suspended.
    masterPaused = paused;
    AudioMaster(masterVolume, masterPaused);
}

void WebAudioBackend::GoLive() {
    // Set first, because Sound plays nothing while it is false. A voice started 3 s before the
    // first tap, at pitch 1, comes in 3 s into its clip.
    live = true;
    for (const auto& [id, voice] : voices) Sound(id, voice);
}

// A voice that played to its end (without loop) is over; a looping one wraps round.
void WebAudioBackend::Advance(float seconds) {
    // Comes before the pause test, so a tap during a master pause still gives the voices their
    // sources.
    if (!live && AudioLive()) GoLive();
    if (masterPaused || !(seconds > 0.0f)) return;
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& voice = it->second;
        const double duration = voice.clip->Duration();
        // Positions are in clip seconds: half a second at pitch 2 moves on by 1.0.
        if (!voice.paused) voice.position += static_cast<double>(seconds) * voice.settings.pitch;
        if (voice.position < duration) {
            ++it;
        } else if (voice.settings.loop && duration > 0.0) {
            // In a 2 s clip, 2.3 wraps to 0.3, which keeps the overshoot in step with the looping
            // source.
            voice.position = std::fmod(voice.position, duration);
            ++it;
        } else {
            // A looping clip of zero length ends here as well, since fmod by 0 would give NaN. The
            // key is read before erase invalidates the iterator.
            AudioSilence(VoiceKey(it->first));
            it = voices.erase(it);
        }
    }
}

}  // namespace engine
