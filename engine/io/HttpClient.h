// HttpClient: asynchronous HTTP(S) GETs on libcurl's multi interface, advanced by Poll(). In a
// page the browser's fetch carries them instead (engine/platform/web/HttpClient.cpp).
#pragma once

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/HttpOptions.h"
#include "engine/io/HttpRequest.h"

namespace engine {

// Not thread-safe: one thread (the frame loop's) makes requests and polls.
class HttpClient {
public:
    HttpClient();
    // Cancels whatever is still running; the requests read as done with "cancelled".
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process's client, polled by the frame loop.
    static HttpClient& Main();

    // Only http and https; anything else comes back already done with an error.
    std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    // Moves every transfer on without blocking.
    void Poll();
    bool HasActiveRequests() const { return !active.empty(); }
    // Polls until nothing is active or maxSeconds passed; for tests and shutdown, never a frame.
    void WaitAllBlocking(float maxSeconds);

    // For a routine: `co_await HttpClient::UntilDone(request);` goes on once the answer (or the
    // error) is in; the frame loop polls the main client meanwhile.
    static WaitUntil UntilDone(std::shared_ptr<HttpRequest> request) {
        return WaitUntil([request = std::move(request)] { return request->IsDone(); });
    }

private:
    friend class HttpRequest;
    // Opens libcurl and the multi handle when first needed; false when they cannot be had.
    bool Started();
    void Cancel(HttpRequest& request);
    // Removes the request's transfer from the multi handle and from the active list.
    std::shared_ptr<HttpRequest> Take(const HttpRequest& request);

#ifndef __EMSCRIPTEN__
    CURLM* multi = nullptr;
#endif
    std::vector<std::shared_ptr<HttpRequest>> active;
};

}  // namespace engine
