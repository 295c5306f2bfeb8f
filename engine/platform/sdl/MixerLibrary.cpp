// MixerLibrary: SDL's own loader, once, behind a function-local static.
#include "engine/platform/sdl/MixerLibrary.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Loads the mixer at run time and fills a table of function pointers, one Resolve per entry, that
// callers use in place of linked functions. F is deduced from the slot, so each pointer keeps the
// signature declared in the SDL_mixer header. Get hands out the table only when every entry was
// found.
template <class F>
bool Resolve(void* handle, const char* name, F& slot, const char*& missing) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
    if (!slot) missing = name;
    return slot != nullptr;
}
}  // namespace

// The && chain stops at the first failure, so `missing` names that function and later slots stay
// null; Get then drops the whole table.
bool MixerLibrary::Bind(void* handle, const char*& missing) {
    return Resolve(handle, "Mix_OpenAudioDevice", openAudioDevice, missing) &&
           Resolve(handle, "Mix_QuerySpec", querySpec, missing) &&
           Resolve(handle, "Mix_AllocateChannels", allocateChannels, missing) &&
           Resolve(handle, "Mix_CloseAudio", closeAudio, missing) &&
           Resolve(handle, "Mix_QuickLoad_RAW", quickLoadRaw, missing) &&
           Resolve(handle, "Mix_FreeChunk", freeChunk, missing) && Resolve(handle, "Mix_GetChunk", getChunk, missing) &&
           Resolve(handle, "Mix_Playing", playing, missing) && Resolve(handle, "Mix_Volume", volume, missing) &&
           Resolve(handle, "Mix_PlayChannel", playChannel, missing);
}

// Never closed nor freed: a backend may free its chunks as late as exit, after other statics are gone.
const MixerLibrary* MixerLibrary::Get() {
    // The static's initialiser runs once, even with several threads calling. A null result is kept
    // as well, so a failed load is neither retried nor logged again.
    static const MixerLibrary* const loaded = []() -> const MixerLibrary* {
        void* handle = SDL_LoadObject(kFile);
        if (!handle) {
            Log::Warning(std::string("Audio: [") + kFile + "] could not be loaded (" + SDL_GetError() +
                         "), sounds stay silent");
            return nullptr;
        }
        std::unique_ptr<MixerLibrary> library(new MixerLibrary());
        const char* missing = "";
        if (!library->Bind(handle, missing)) {
            Log::Warning(std::string("Audio: [") + kFile + "] lacks " + missing + ", sounds stay silent");
            return nullptr;
        }
        return library.release();
    }();
    return loaded;
}

}  // namespace engine
