// FetchTransport: one emscripten_fetch per request; its callbacks only mark it ended, and Poll
// hands the ended ones over between frames.
#include "engine/platform/web/FetchTransport.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/io/HttpRequest.h"

namespace engine {

class FetchTransport::Transfer : public HttpTransfer {
public:
    Transfer(HttpRequest& request, std::vector<Transfer*>& running) : request(request), running(running) {
        running.push_back(this);
    }
    // Closing a running fetch calls its error handler at once: it no longer names this transfer.
    ~Transfer() override {
        std::erase(running, this);
        if (!fetch) return;
        fetch->userData = nullptr;
        emscripten_fetch_close(fetch);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Start();
    bool Ended() const { return ended; }
    HttpRequest& Request() const { return request; }
    HttpEnding Ending();

private:
    static Transfer* Owner(emscripten_fetch_t* fetch) { return static_cast<Transfer*>(fetch->userData); }
    static void OnEnd(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);

    HttpRequest& request;
    std::vector<Transfer*>& running;
    emscripten_fetch_t* fetch = nullptr;
    std::vector<std::string> headerParts;      // name, value, name, value...
    std::vector<const char*> headerPointers;  // into headerParts, null-terminated
    double startedAt = 0.0;                   // milliseconds on the page's clock
    bool ended = false;
    bool bodyTooLarge = false;
};

// "Name: value" as the name and the value without the spaces after the colon; HttpRequest checked
// that every header has its colon.
bool FetchTransport::Transfer::Start() {
    for (const std::string& header : request.Options().headers) {
        const std::size_t colon = header.find(':');
        const std::size_t value = header.find_first_not_of(' ', colon + 1);
        headerParts.push_back(header.substr(0, colon));
        headerParts.push_back(value == std::string::npos ? std::string() : header.substr(value));
    }
    for (const std::string& part : headerParts) headerPointers.push_back(part.c_str());
    headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(request.Options().totalTimeoutSeconds * 1000.0f + 0.5f);
    attributes.requestHeaders = headerPointers.data();
    attributes.userData = this;
    attributes.onsuccess = &Transfer::OnEnd;
    attributes.onerror = &Transfer::OnEnd;
    attributes.onprogress = &Transfer::OnProgress;
    startedAt = emscripten_get_now();
    fetch = emscripten_fetch(&attributes, request.Url().c_str());
    return fetch != nullptr;
}

void FetchTransport::Transfer::OnEnd(emscripten_fetch_t* fetch) {
    if (Transfer* transfer = Owner(fetch)) transfer->ended = true;
}

// Refuses an announced oversized body before all of it arrives.
void FetchTransport::Transfer::OnProgress(emscripten_fetch_t* fetch) {
    Transfer* transfer = Owner(fetch);
    if (!transfer) return;
    if (!transfer->request.WithinCap(fetch->totalBytes) || !transfer->request.WithinCap(fetch->dataOffset)) {
        transfer->bodyTooLarge = true;
        transfer->ended = true;
    }
}

HttpEnding FetchTransport::Transfer::Ending() {
    using Failure = HttpEnding::Failure;
    HttpEnding ending;
    if (bodyTooLarge || !request.Receive(fetch->data, static_cast<std::size_t>(fetch->numBytes))) {
        ending.failure = Failure::BodyTooLarge;
        return ending;
    }
    ending.status = fetch->status;
    if (ending.status != 0) return ending;
    const double seconds = (emscripten_get_now() - startedAt) / 1000.0;
    ending.failure = seconds >= request.Options().totalTimeoutSeconds ? Failure::TimedOut : Failure::CouldNotConnect;
    return ending;
}

// --- the transport -------------------------------------------------------------------------------

std::unique_ptr<HttpTransport> HttpTransport::ForPlatform() { return std::make_unique<FetchTransport>(); }

std::unique_ptr<HttpTransfer> FetchTransport::Begin(HttpRequest& request, std::string& error) {
    auto transfer = std::make_unique<Transfer>(request, running);
    if (transfer->Start()) return transfer;
    error = "the browser refused the fetch";
    return nullptr;
}

// `finished` destroys the transfer it is told of, which takes it off `running`: walk a copy.
void FetchTransport::Poll(const Finished& finished) {
    const std::vector<Transfer*> walking = running;
    for (Transfer* transfer : walking)
        if (std::find(running.begin(), running.end(), transfer) != running.end() && transfer->Ended())
            finished(transfer->Request(), transfer->Ending());
}

}  // namespace engine
