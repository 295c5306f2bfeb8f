// HttpRequest: one asynchronous GET owned by an HttpClient until it finishes: a libcurl easy
// handle, or in a page the browser's fetch (engine/platform/web/HttpRequest.cpp).
#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#else
#include <curl/curl.h>
#endif

#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/HttpOptions.h"
#include "engine/io/HttpResponse.h"

namespace engine {

class HttpClient;

// Used on the thread that polls its client, like the client itself.
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return done; }
    const HttpResponse& Response() const { return response; }
    const std::string& Url() const { return url; }
    // Ends the transfer at once; the response then says "cancelled". No effect once done.
    void Cancel();

private:
    friend class HttpClient;
    HttpRequest(std::string url, HttpOptions options);

    // Checks the URL and headers and builds the transfer; false means Fail was called.
    bool Prepare();
    bool CheckUrl();
    bool CheckHeaders();
    bool Configure();
    void Fail(std::string error);
    void Release();
    std::string TimeoutError() const;
#ifdef __EMSCRIPTEN__
    // The fetch has ended (its callbacks ran); the client's Poll completes the request.
    bool Finished() const { return finished; }
    void Complete();
    static void OnSuccess(emscripten_fetch_t* fetch);
    static void OnError(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);
#else
    void Complete(CURLcode code);
    std::string ErrorFor(CURLcode code) const;
    static int OnConnected(void* self, char* remoteIp, char* localIp, int remotePort, int localPort);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
#endif

    std::string url;
    HttpOptions options;
    std::string host;
    std::string hostAndPort;
    HttpResponse response;
    bool done = false;
    bool bodyTooLarge = false;
    bool connected = false;
    HttpClient* client = nullptr;
#ifdef __EMSCRIPTEN__
    emscripten_fetch_t* fetch = nullptr;
    std::vector<std::string> headerParts;      // name, value, name, value...
    std::vector<const char*> headerPointers;  // into headerParts, null-terminated
    double startedAt = 0.0;                   // milliseconds on the page's clock
    bool finished = false;
#else
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
#endif
};

}  // namespace engine
