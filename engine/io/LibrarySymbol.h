// LibrarySymbol: binds a function of a library opened with dlopen to its slot, for the libraries
// the engine opens when first needed (libcurl, libnotify).
#pragma once

#include <dlfcn.h>

namespace engine {

// True when `handle` has `name`; otherwise `missing` names it, for the caller's log line.
template <class F>
bool BindSymbol(void* handle, const char* name, F& slot, const char*& missing) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot) missing = name;
    return slot != nullptr;
}

}  // namespace engine
