// CurlLibrary: dlopen and dlsym once, behind a function-local static (thread-safe start).
#include "engine/io/CurlLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
template <class F>
bool Resolve(void* handle, const char* name, F& slot, const char*& missing) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot) missing = name;
    return slot != nullptr;
}
}  // namespace

bool CurlLibrary::Bind(void* handle, const char*& missing) {
    return Resolve(handle, "curl_global_init", globalInit, missing) &&
           Resolve(handle, "curl_multi_init", multiInit, missing) &&
           Resolve(handle, "curl_multi_cleanup", multiCleanup, missing) &&
           Resolve(handle, "curl_multi_add_handle", multiAddHandle, missing) &&
           Resolve(handle, "curl_multi_remove_handle", multiRemoveHandle, missing) &&
           Resolve(handle, "curl_multi_perform", multiPerform, missing) &&
           Resolve(handle, "curl_multi_info_read", multiInfoRead, missing) &&
           Resolve(handle, "curl_multi_poll", multiPoll, missing) &&
           Resolve(handle, "curl_multi_strerror", multiStrerror, missing) &&
           Resolve(handle, "curl_easy_init", easyInit, missing) &&
           Resolve(handle, "curl_easy_cleanup", easyCleanup, missing) &&
           Resolve(handle, "curl_easy_setopt", easySetopt, missing) &&
           Resolve(handle, "curl_easy_getinfo", easyGetinfo, missing) &&
           Resolve(handle, "curl_easy_strerror", easyStrerror, missing) &&
           Resolve(handle, "curl_slist_append", slistAppend, missing) &&
           Resolve(handle, "curl_slist_free_all", slistFreeAll, missing) &&
           Resolve(handle, "curl_url", url, missing) && Resolve(handle, "curl_url_cleanup", urlCleanup, missing) &&
           Resolve(handle, "curl_url_get", urlGet, missing) && Resolve(handle, "curl_url_set", urlSet, missing) &&
           Resolve(handle, "curl_url_strerror", urlStrerror, missing) && Resolve(handle, "curl_free", free, missing);
}

// Never closed nor freed: clients held in statics may clean up their handles as late as exit,
// after every other static is gone.
const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* const loaded = []() -> const CurlLibrary* {
        void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            Log::Error(std::string("HttpClient: [") + kFile + "] could not be loaded (" + (reason ? reason : "unknown") +
                       "), HTTP requests fail");
            return nullptr;
        }
        std::unique_ptr<CurlLibrary> library(new CurlLibrary());
        const char* missing = "";
        if (!library->Bind(handle, missing)) {
            Log::Error(std::string("HttpClient: [") + kFile + "] lacks " + missing + ", HTTP requests fail");
            return nullptr;
        }
        library->globalInit(CURL_GLOBAL_DEFAULT);
        return library.release();
    }();
    return loaded;
}

}  // namespace engine
