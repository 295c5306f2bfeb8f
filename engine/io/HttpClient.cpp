// HttpClient: the list of running requests, their start and their completion.
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

HttpClient::HttpClient() : HttpClient(HttpTransport::ForPlatform()) {}

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport) : transport(std::move(transport)) {}

// Take removes the entry, so the list shrinks with each round, and its returned pointer keeps the
// request alive through Fail. The body runs before the transport member is destroyed.
HttpClient::~HttpClient() {
    while (!active.empty()) Take(*active.back())->Fail("cancelled");
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

// The transport opens with the first request: a run that asks for nothing never loads libcurl.
std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    // Each failure here still returns a request, already failed and not in `active`, so callers
    // get no null pointer to handle.
    if (!request->Check()) return request;
    if (!transport->Ready()) {
        request->Fail("HTTP client could not start");
        return request;
    }
    std::string error;
    request->transfer = transport->Begin(*request, error);
    if (!request->transfer) {
        request->Fail("transfer could not start: " + error);
        return request;
    }
    request->client = this;
    active.push_back(request);
    return request;
}

void HttpClient::Poll() {
    if (active.empty()) return;
    transport->Poll([this](HttpRequest& request, const HttpEnding& ending) {
        // Take gives null for a request no longer in the list, such as one cancelled by an earlier
        // completion, so it is not finished on top of that.
        if (std::shared_ptr<HttpRequest> taken = Take(request)) taken->Finish(ending);
    });
}

void HttpClient::WaitAllBlocking(float maxSeconds) {
    using Clock = std::chrono::steady_clock;
    // The cap keeps the conversion to clock ticks in range, even for infinity. Zero, negative and
    // NaN all give 0: one Poll and no waiting.
    const float seconds = maxSeconds > 0 ? std::min(maxSeconds, 3600.0f) : 0.0f;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    Poll();
    while (HasActiveRequests() && Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Waits in slices of 1 to 100 ms: 250 ms left gives 100, and 0.4 ms left counts as 0 and
        // is raised to 1, so the loop does not spin.
        const int waitMs = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 1, 100));
        if (!transport->Wait(waitMs)) return;
        Poll();
    }
}

// Does nothing for a request that has already ended, as Take no longer finds it.
void HttpClient::Cancel(HttpRequest& request) {
    if (std::shared_ptr<HttpRequest> keep = Take(request)) keep->Fail("cancelled");
}

// Cancel, Poll and the destructor all end a request through here, so whichever comes first wins.
// The pointer is moved out before the erase, which could otherwise destroy the request while the
// caller still needs it.
std::shared_ptr<HttpRequest> HttpClient::Take(const HttpRequest& request) {
    auto found = std::find_if(active.begin(), active.end(),
                              [&request](const std::shared_ptr<HttpRequest>& r) { return r.get() == &request; });
    if (found == active.end()) return nullptr;
    std::shared_ptr<HttpRequest> taken = std::move(*found);
    active.erase(found);
    taken->client = nullptr;
    return taken;
}

}  // namespace engine
