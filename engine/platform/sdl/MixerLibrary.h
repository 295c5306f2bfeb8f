// MixerLibrary: SDL2_mixer, opened when a window's run first opens the audio device instead of at
// process start. Its codec libraries (FLAC, Vorbis, Opus, MP3, MOD, MIDI with its synthesiser) cost
// every launch their loading and start-up, also the headless runs that never play a sound.
#pragma once

#include <SDL_mixer.h>

namespace engine {

class MixerLibrary {
public:
    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

    // The library, opened on the first call; null (logged once) when it cannot be opened or
    // lacks a function, and then the game stays silent.
    static const MixerLibrary* Get();

    decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_GetChunk) getChunk = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;

private:
    MixerLibrary() = default;
    // False with `missing` set to the first function the file lacks.
    bool Bind(void* handle, const char*& missing);
};

}  // namespace engine
