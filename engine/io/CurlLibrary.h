// CurlLibrary: libcurl, opened when the first HTTP request is made instead of at process start.
// libcurl pulls in some thirty libraries of its own (TLS, Kerberos, LDAP, SSH, ...) whose loading
// and symbol binding would otherwise cost every launch, also the many that never ask for a URL.
#pragma once

#include <curl/curl.h>

namespace engine {

class CurlLibrary {
public:
    static constexpr const char* kFile = "libcurl.so.4";

    // The library, opened and globally initialised on the first call; null (logged once) when it
    // cannot be opened or lacks a function, and then every request fails with an error.
    static const CurlLibrary* Get();

    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_strerror) multiStrerror = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

private:
    CurlLibrary() = default;
    // False with `missing` set to the first function the file lacks.
    bool Bind(void* handle, const char*& missing);
};

}  // namespace engine
