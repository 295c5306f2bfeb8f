// HttpClient: the multi handle, the list of running requests and their completion.
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
// curl_global_init must run once before any handle exists, and not on two threads at once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

HttpClient::HttpClient() {
    InitCurlOnce();
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    while (!active.empty()) Take(*active.back())->Fail("cancelled");
    if (multi) curl_multi_cleanup(multi);
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    if (!multi) {
        request->Fail("HTTP client could not start");
        return request;
    }
    if (!request->Prepare()) return request;
    CURLMcode code = curl_multi_add_handle(multi, request->easy);
    if (code != CURLM_OK) {
        request->Fail(std::string("transfer could not start: ") + curl_multi_strerror(code));
        return request;
    }
    request->client = this;
    active.push_back(request);
    return request;
}

void HttpClient::Poll() {
    if (active.empty()) return;
    int running = 0;
    CURLMcode code = curl_multi_perform(multi, &running);
    if (code != CURLM_OK) Log::Error(std::string("HttpClient: transfers stalled: ") + curl_multi_strerror(code));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal, so read it first.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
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
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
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
    curl_multi_remove_handle(multi, taken->easy);
    taken->client = nullptr;
    return taken;
}

}  // namespace engine
