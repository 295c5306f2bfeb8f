// CurlLibrary: dlopen and dlsym once, behind a function-local static (thread-safe start).
#include "engine/io/CurlLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/LibrarySymbol.h"

namespace engine {

// The && chain stops at the first name that cannot be bound, so `missing` still holds that name
// when Get logs it and the pointers after it stay null. Get hands out the object only when the
// whole chain held.
bool CurlLibrary::Bind(void* handle, const char*& missing) {
    return BindSymbol(handle, "curl_global_init", globalInit, missing) &&
           BindSymbol(handle, "curl_multi_init", multiInit, missing) &&
           BindSymbol(handle, "curl_multi_cleanup", multiCleanup, missing) &&
           BindSymbol(handle, "curl_multi_add_handle", multiAddHandle, missing) &&
           BindSymbol(handle, "curl_multi_remove_handle", multiRemoveHandle, missing) &&
           BindSymbol(handle, "curl_multi_perform", multiPerform, missing) &&
           BindSymbol(handle, "curl_multi_info_read", multiInfoRead, missing) &&
           BindSymbol(handle, "curl_multi_poll", multiPoll, missing) &&
           BindSymbol(handle, "curl_multi_strerror", multiStrerror, missing) &&
           BindSymbol(handle, "curl_easy_init", easyInit, missing) &&
           BindSymbol(handle, "curl_easy_cleanup", easyCleanup, missing) &&
           BindSymbol(handle, "curl_easy_setopt", easySetopt, missing) &&
           BindSymbol(handle, "curl_easy_getinfo", easyGetinfo, missing) &&
           BindSymbol(handle, "curl_easy_strerror", easyStrerror, missing) &&
           BindSymbol(handle, "curl_slist_append", slistAppend, missing) &&
           BindSymbol(handle, "curl_slist_free_all", slistFreeAll, missing);
}

// Never closed nor freed: clients held in statics may clean up their handles as late as exit,
// after every other static is gone.
const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* const loaded = []() -> const CurlLibrary* {
        // RTLD_NOW resolves the library's undefined functions during the load, so a broken
        // dependency shows up here as null and not in the middle of a request. RTLD_LOCAL keeps
        // its symbols from serving libraries loaded later.
        void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror may return null, and appending a null pointer to a std::string is undefined,
            // hence the "unknown" below.
            const char* reason = dlerror();
            Log::Error(std::string("HttpClient: [") + kFile + "] could not be loaded (" + (reason ? reason : "unknown") +
                       "), HTTP requests fail");
            // The static keeps this null too, so a failed load is neither tried nor logged again
            // in this process.
            return nullptr;
        }
        std::unique_ptr<CurlLibrary> library(new CurlLibrary());
        const char* missing = "";
        if (!library->Bind(handle, missing)) {
            Log::Error(std::string("HttpClient: [") + kFile + "] lacks " + missing + ", HTTP requests fail");
            return nullptr;
        }
        // Must come before the other libcurl calls. Inside the static's initialiser it runs once,
        // even when several threads ask first.
        library->globalInit(CURL_GLOBAL_DEFAULT);
        return library.release();
    }();
    return loaded;
}

}  // namespace engine
