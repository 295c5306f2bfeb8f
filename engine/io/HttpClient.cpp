// HttpClient: the multi handle, the list of running requests and their completion.
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/CurlLibrary.h"

namespace engine {

namespace {
// Only reached once a transfer exists, so the library is open.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }
}  // namespace

// The library is opened with the first request: a run that asks for nothing never loads it.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    while (!active.empty()) Take(*active.back())->Fail("cancelled");
    if (multi) Curl().multiCleanup(multi);
}

bool HttpClient::Started() {
    if (multi) return true;
    const CurlLibrary* library = CurlLibrary::Get();
    if (library) multi = library->multiInit();
    return multi != nullptr;
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    if (!Started()) {
        request->Fail("HTTP client could not start");
        return request;
    }
    if (!request->Prepare()) return request;
    CURLMcode code = Curl().multiAddHandle(multi, request->easy);
    if (code != CURLM_OK) {
        request->Fail(std::string("transfer could not start: ") + Curl().multiStrerror(code));
        return request;
    }
    request->client = this;
    active.push_back(request);
    return request;
}

void HttpClient::Poll() {
    if (active.empty()) return;
    int running = 0;
    CURLMcode code = Curl().multiPerform(multi, &running);
    if (code != CURLM_OK) Log::Error(std::string("HttpClient: transfers stalled: ") + Curl().multiStrerror(code));
    int queued = 0;
    while (CURLMsg* message = Curl().multiInfoRead(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal, so read it first.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        HttpRequest* request = nullptr;
        Curl().easyGetinfo(easy, CURLINFO_PRIVATE, &request);
        if (!request) continue;
        if (std::shared_ptr<HttpRequest> taken = Take(*request)) taken->Complete(result);
    }
}

void HttpClient::WaitAllBlocking(float maxSeconds) {
    using Clock = std::chrono::steady_clock;
    float seconds = maxSeconds > 0 ? std::min(maxSeconds, 3600.0f) : 0.0f;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    Poll();
    while (HasActiveRequests() && Clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        int waitMs = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 1, 100));
        Curl().multiPoll(multi, nullptr, 0, waitMs, nullptr);
        Poll();
    }
}

void HttpClient::Cancel(HttpRequest& request) {
    std::shared_ptr<HttpRequest> keep = Take(request);
    if (keep) keep->Fail("cancelled");
}

std::shared_ptr<HttpRequest> HttpClient::Take(const HttpRequest& request) {
    auto found = std::find_if(active.begin(), active.end(),
                              [&request](const std::shared_ptr<HttpRequest>& r) { return r.get() == &request; });
    if (found == active.end()) return nullptr;
    std::shared_ptr<HttpRequest> taken = std::move(*found);
    active.erase(found);
    Curl().multiRemoveHandle(multi, taken->easy);
    taken->client = nullptr;
    return taken;
}

}  // namespace engine
