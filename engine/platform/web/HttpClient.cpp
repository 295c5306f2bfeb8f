// HttpClient in a page: the browser runs every transfer; Poll completes those whose fetch ended.
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    while (!active.empty()) Take(*active.back())->Fail("cancelled");
}

// The browser's fetch is always there.
bool HttpClient::Started() { return true; }

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    if (!request->Prepare()) return request;
    request->client = this;
    active.push_back(request);
    return request;
}

void HttpClient::Poll() {
    if (active.empty()) return;
    const std::vector<std::shared_ptr<HttpRequest>> running = active;
    for (const std::shared_ptr<HttpRequest>& request : running)
        if (request->Finished())
            if (std::shared_ptr<HttpRequest> taken = Take(*request)) taken->Complete();
}

// A page cannot block: the answers come between frames, so this only completes what has ended.
void HttpClient::WaitAllBlocking(float) { Poll(); }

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
    taken->client = nullptr;
    return taken;
}

}  // namespace engine
