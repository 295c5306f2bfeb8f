// SdlMixerAudioBackend: opening the device, and keeping its channels in step with the book.
#include "engine/platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/MixerLibrary.h"

namespace engine {

namespace {
// Only reached once Open found the library.
const MixerLibrary& Mixer() { return *MixerLibrary::Get(); }
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    // Checked before anything else because Mixer() dereferences this pointer unchecked.
    if (!MixerLibrary::Get()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), sounds stay silent");
        return nullptr;
    }
    // No changes allowed: SDL converts to the device, so the format asked for is the one written.
    if (Mixer().openAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("Audio: no audio device opens (") + SDL_GetError() + "), sounds stay silent");
        // The destructor normally undoes the subsystem start, but no object exists yet, so it is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    PcmConverter::Format format;
    Uint16 sampleFormat = 0;
    // Samples are later handed to the mixer raw, so the converter must aim at the rate and channel
    // count the device reports.
    Mixer().querySpec(&format.rate, &sampleFormat, &format.channels);
    // Must match the starting value of channelCount, from which PlayOnFreeChannel doubles.
    Mixer().allocateChannels(kInitialChannels);
    Log::Info("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device, " + std::to_string(format.rate) +
              " Hz, " + std::to_string(format.channels) + " channels");
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(format));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(const PcmConverter::Format& deviceFormat) : format(deviceFormat) {
    if (!Application::HasCurrent()) return;
    // A phone silences a backgrounded app; a minimised window does the same here.
    app = &Application::Current();
    pauseListener = app->pauseChanged.Add([this](bool paused) {
        appPaused = paused;
        SyncAll();
    });
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The application may be gone, or another may be current, by now; the pointers are compared
    // before app is used, so a stale one is never followed.
    if (app && Application::HasCurrent() && &Application::Current() == app) app->pauseChanged.Remove(pauseListener);
    // Chunks are freed while the device is still open and the samples they borrow are still held
    // by the voices.
    for (Voice& voice : voices) Silence(voice);
    Mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- the book and the device ---------------------------------------------------------------------

SdlMixerAudioBackend::Voice* SdlMixerAudioBackend::Find(VoiceId voice) {
    // The pointer leads into the vector, so it holds only until a voice is added or erased.
    auto it = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices.end() ? nullptr : &*it;
}

bool SdlMixerAudioBackend::ShouldSound(const Voice& voice) const {
    return !voice.paused && !masterPaused && !appPaused && voice.settings.pitch >= kMinAudiblePitch;
}

// Acts only on a difference between wish and state, so repeated calls change nothing. A chunk
// marks the voice as started, even if it has since played out; resuming takes its position from
// the book, not from the device.
void SdlMixerAudioBackend::Sync(Voice& voice) {
    const bool sounding = voice.chunk != nullptr;
    if (ShouldSound(voice) && !sounding) Play(voice, book.Position(voice.id));
    if (!ShouldSound(voice) && sounding) Silence(voice);
}

void SdlMixerAudioBackend::SyncAll() {
    for (Voice& voice : voices) Sync(voice);
}

void SdlMixerAudioBackend::Play(Voice& voice, double fromSeconds) {
    // The old chunk must go before pcm is replaced, since pcm may be the last owner of the samples
    // still being played.
    Silence(voice);
    const float pitch = SteppedPitch(voice.settings.pitch);
    voice.pcm = ConvertedFor(voice.clip, pitch);
    const auto channels = static_cast<std::size_t>(format.channels);
    const std::size_t frames = voice.pcm->size() / channels;
    // The position is in seconds of the clip, while the converted samples are already shortened by
    // the pitch: 3 s at pitch 1.5 on a 44100 Hz device is frame 3 * 44100 / 1.5 = 88200.
    const double startFrame = std::max(0.0, fromSeconds) * format.rate / pitch;
    const auto start = std::min(frames, static_cast<std::size_t>(std::llround(startFrame)));
    if (start >= frames) return;  // played out: the book ends it at the next advance
    // Looping a chunk that starts part-way would repeat only its end, so it is played once and
    // Advance then starts the whole clip.
    voice.tail = voice.settings.loop && start > 0;
    const std::int16_t* first = voice.pcm->data() + start * channels;
    const auto bytes = static_cast<Uint32>((frames - start) * channels * sizeof(std::int16_t));
    // The chunk borrows the samples, which the voice keeps alive through `pcm`.
    voice.chunk = Mixer().quickLoadRaw(const_cast<Uint8*>(reinterpret_cast<const Uint8*>(first)), bytes);
    if (!voice.chunk) return;
    // For the mixer, -1 repeats without end and 0 plays once.
    voice.channel = PlayOnFreeChannel(voice.chunk, voice.settings.loop && !voice.tail ? -1 : 0);
    if (voice.channel < 0) {
        Log::Warning("Audio: every mixer channel is busy, [" + voice.clip->Name() + "] stays silent");
        Silence(voice);
        return;
    }
    // A mixer channel keeps the volume of whatever played on it before, so each start sets its
    // own. This has to follow the start, as ApplyVolume skips a voice that is not on its channel.
    ApplyVolume(voice);
}

// Freeing a chunk halts the channel playing it, and only that one: a channel the device has
// since handed to another voice plays another chunk.
void SdlMixerAudioBackend::Silence(Voice& voice) {
    // Only the chunk goes: a raw-loaded chunk does not own its samples, which stay with pcm.
    if (voice.chunk) Mixer().freeChunk(voice.chunk);
    voice.chunk = nullptr;
    voice.channel = -1;
    voice.tail = false;
}

bool SdlMixerAudioBackend::OnItsChannel(const Voice& voice) const {
    // The mixer still reports a channel's last chunk after it has finished, so the match alone is
    // not enough and the channel must also be playing.
    return voice.chunk && voice.channel >= 0 && Mixer().getChunk(voice.channel) == voice.chunk &&
           Mixer().playing(voice.channel);
}

void SdlMixerAudioBackend::ApplyVolume(const Voice& voice) const {
    if (!OnItsChannel(voice)) return;
    // Clamped because the mixer takes a negative volume as a query and would leave the old one in
    // place. A voice at 0.5 under a master of 0.5 gives 0.25, or 32 of 128.
    const float volume = std::clamp(voice.settings.volume * masterVolume, 0.0f, 1.0f);
    Mixer().volume(voice.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

int SdlMixerAudioBackend::PlayOnFreeChannel(Mix_Chunk* chunk, int loops) {
    int channel = Mixer().playChannel(-1, chunk, loops);
    // Grows only when no channel is free, 32 to 64, 128 and at last 256; after that the caller
    // gets a negative channel.
    while (channel < 0 && channelCount < kMaxChannels) {
        channelCount = std::min(kMaxChannels, channelCount * 2);
        Mixer().allocateChannels(channelCount);
        channel = Mixer().playChannel(-1, chunk, loops);
    }
    return channel;
}

float SdlMixerAudioBackend::SteppedPitch(float pitch) {
    // 1.234 becomes 1.23. The lower bound keeps the result above zero, as Play divides by it.
    return std::max(kPitchStep, std::round(pitch / kPitchStep) * kPitchStep);
}

SdlMixerAudioBackend::Pcm SdlMixerAudioBackend::ConvertedFor(const AudioClipPtr& clip, float stepped) {
    std::erase_if(converted, [](const Converted& c) { return c.clip.expired(); });
    // Comparing floats exactly works because both pitches come out of SteppedPitch, which gives
    // equal values for equal steps.
    auto same = [&](const Converted& c) { return c.pitch == stepped && c.clip.lock() == clip; };
    if (auto it = std::find_if(converted.begin(), converted.end(), same); it != converted.end()) return it->pcm;
    // The entry converted first makes room, however recently it was used; a voice still playing it
    // keeps the samples through its own pcm.
    if (converted.size() >= kMaxConverted) converted.erase(converted.begin());
    Pcm pcm = std::make_shared<const std::vector<std::int16_t>>(
        PcmConverter::ToS16(clip->Samples(), AudioClip::kSampleRate, stepped, format));
    converted.push_back({clip, stepped, pcm});
    return pcm;
}

// --- AudioBackend --------------------------------------------------------------------------------

AudioBackend::VoiceId SdlMixerAudioBackend::Start(const AudioClipPtr& clip, const VoiceSettings& settings,
                                                  double startSeconds) {
    const VoiceId id = book.Start(clip, settings, startSeconds);
    if (id == kNoVoice) return kNoVoice;
    voices.push_back({.id = id, .clip = clip, .settings = settings});
    // Under a pause, or at too low a pitch, the voice is only recorded here; a later Sync starts
    // it from wherever the book has got to.
    Sync(voices.back());
    return id;
}

void SdlMixerAudioBackend::Stop(VoiceId id) {
    book.Stop(id);
    // Erasing a voice does not free its chunk, and may release the samples under it, so it is
    // silenced first.
    if (Voice* voice = Find(id)) Silence(*voice);
    std::erase_if(voices, [id](const Voice& v) { return v.id == id; });
}

void SdlMixerAudioBackend::SetPaused(VoiceId id, bool paused) {
    book.SetPaused(id, paused);
    Voice* voice = Find(id);
    if (!voice) return;
    voice->paused = paused;
    Sync(*voice);
}

void SdlMixerAudioBackend::Change(VoiceId id, const VoiceSettings& settings) {
    book.Change(id, settings);
    Voice* voice = Find(id);
    if (!voice) return;
    // Pitch is baked into the samples and looping into the start of playback, so either needs a
    // fresh start; a change of volume alone is applied to the running channel.
    const bool restart = voice->settings.pitch != settings.pitch || voice->settings.loop != settings.loop;
    voice->settings = settings;
    if (restart) Silence(*voice);
    Sync(*voice);
    ApplyVolume(*voice);
}

void SdlMixerAudioBackend::Seek(VoiceId id, double seconds) {
    book.Seek(id, seconds);
    Voice* voice = Find(id);
    if (!voice) return;
    // Sync leaves a sounding voice alone, so it is silenced first to make it start again at the
    // new position.
    Silence(*voice);
    Sync(*voice);
}

void SdlMixerAudioBackend::SetMasterVolume(float volume) {
    book.SetMasterVolume(volume);
    masterVolume = volume;
    for (const Voice& voice : voices) ApplyVolume(voice);
}

void SdlMixerAudioBackend::SetMasterPaused(bool paused) {
    book.SetMasterPaused(paused);
    masterPaused = paused;
    SyncAll();
}

void SdlMixerAudioBackend::Advance(float seconds) {
    // The book moves first, since it decides below which voices have ended.
    book.Advance(seconds);
    for (Voice& voice : voices) {
        if (!book.IsActive(voice.id))
            Silence(voice);
        else if (voice.tail && !OnItsChannel(voice))
            Play(voice, 0.0);  // the part-way start of a loop has played out: the whole clip loops on
    }
    // Erased after the loop, once their chunks are freed, so the vector does not change while it
    // is being walked.
    std::erase_if(voices, [this](const Voice& v) { return !book.IsActive(v.id); });
}

int SdlMixerAudioBackend::SoundingVoiceCount() const {
    // Counts what the device is really playing: a voice that found no channel or has played out is
    // left out, though the book may still hold it active.
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [this](const Voice& v) { return OnItsChannel(v); }));
}

}  // namespace engine
