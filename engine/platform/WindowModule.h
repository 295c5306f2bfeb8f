// WindowModule: the window layer's module (SDL2, OpenGL ES, EGL and the libraries they bring),
// opened from beside the executable when a run first needs a window or a picture instead of at
// process start, so headless runs never map them. The module binds to the executable's own engine.
#pragma once

#include <filesystem>

#include "engine/platform/WindowPlatform.h"

namespace engine {

class WindowModule {
public:
    static constexpr const char* kFile = "libskyroutes-window.so";
    static constexpr const char* kEntryPoint = "SkyroutesWindowPlatform";
    using EntryPoint = WindowPlatform* (*)();

    // The platform, from the module opened on the first call; null (logged once) when the module
    // is missing or lacks its entry point.
    static WindowPlatform* Get();
    // Where the module is looked for: beside the running executable.
    static std::filesystem::path File();
};

}  // namespace engine
