// HttpClient: asynchronous HTTP(S) GETs, advanced by Poll(). The requests' checks, limits and
// outcomes are the same everywhere; the platform's HttpTransport moves the bytes (libcurl on the
// desktop, the browser's fetch in a page).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/HttpOptions.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/HttpTransport.h"

namespace engine {

// Not thread-safe: one thread (the frame loop's) makes requests and polls.
class HttpClient {
public:
    // On the platform's transport.
    HttpClient();
    explicit HttpClient(std::unique_ptr<HttpTransport> transport);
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
    // Where nothing can block (a page) it only completes what has ended.
    void WaitAllBlocking(float maxSeconds);

    // For a routine: `co_await HttpClient::UntilDone(request);` goes on once the answer (or the
    // error) is in; the frame loop polls the main client meanwhile.
    static WaitUntil UntilDone(std::shared_ptr<HttpRequest> request) {
        return WaitUntil([request = std::move(request)] { return request->IsDone(); });
    }

private:
    friend class HttpRequest;
    void Cancel(HttpRequest& request);
    // Takes the request off the active list; null when it is not there.
    std::shared_ptr<HttpRequest> Take(const HttpRequest& request);

    std::unique_ptr<HttpTransport> transport;
    std::vector<std::shared_ptr<HttpRequest>> active;
};

}  // namespace engine
