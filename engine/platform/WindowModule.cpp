// WindowModule: dlopen of the file beside /proc/self/exe, once, behind a function-local static.
#include "engine/platform/WindowModule.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path WindowModule::File() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the executable's path the bare file name is returned; having no slash, it makes
    // dlopen look through the loader's usual search paths.
    return error ? std::filesystem::path(kFile) : executable.parent_path() / kFile;
}

// Never closed: the objects it makes live until exit.
WindowPlatform* WindowModule::Get() {
    // The initialiser runs once even when threads race to the first call, and its result is kept
    // whether null or not, so a failed load is not tried again.
    static WindowPlatform* const platform = []() -> WindowPlatform* {
        const std::string file = File().string();
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Log::Error("Window: [" + file + "] could not be loaded (" + dlerror() +
                       "), no window nor picture can be made");
            return nullptr;
        }
        // RTLD_LOCAL keeps the module's symbols out of the global scope, so the entry point is
        // looked up through the handle.
        auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, kEntryPoint));
        if (!entry) {
            Log::Error("Window: [" + file + "] lacks " + kEntryPoint + ", no window nor picture can be made");
            return nullptr;
        }
        return entry();
    }();
    return platform;
}

}  // namespace engine
