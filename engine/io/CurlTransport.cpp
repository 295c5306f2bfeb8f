// CurlTransport: one easy handle per request in one multi handle, and curl's codes as HttpEnding.
#include "engine/io/CurlTransport.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/CurlLibrary.h"
#include "engine/io/HttpRequest.h"
#include "engine/platform/Product.h"

namespace engine {

namespace {
// Only reached once Ready() opened the library.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

// Adding half a millisecond rounds to the nearest one where the cast alone would cut: 0.0016 s
// becomes 1.6 + 0.5 = 2.1, so 2. The result is a long because curl reads these options as long
// from its variable arguments.
long Milliseconds(float seconds) { return static_cast<long>(seconds * 1000.0f + 0.5f); }
}  // namespace

// The easy handle of one request, in the multi handle from Begin until destroyed.
class CurlTransport::Transfer : public HttpTransfer {
public:
    Transfer(HttpRequest& request, CURLM* multi) : request(request), multi(multi) {}
    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list goes last because the easy handle still points to it. Each step has its own
    // check, since Start can fail with only some of them made.
    ~Transfer() override {
        if (added) Curl().multiRemoveHandle(multi, easy);
        if (easy) Curl().easyCleanup(easy);
        if (headerList) Curl().slistFreeAll(headerList);
    }
    // A copy would free the same handles twice, and curl keeps this object's address for its
    // callbacks.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Start(std::string& error);
    HttpRequest& Request() const { return request; }
    HttpEnding Ending(CURLcode code) const;

private:
    bool Configure();
    static int OnConnected(void* self, char* remoteIp, char* localIp, int remotePort, int localPort);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    HttpRequest& request;
    CURLM* multi;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // Curl writes here for as long as the easy handle lives. As a member it outlasts the handle,
    // which the destructor body cleans up before members go.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string userAgent;
    bool added = false;
    bool connected = false;
    bool bodyTooLarge = false;
};

// On failure nothing is undone here: Begin drops the Transfer, and its destructor frees whatever
// Configure had made.
bool CurlTransport::Transfer::Start(std::string& error) {
    if (!Configure()) {
        error = "out of memory";
        return false;
    }
    const CURLMcode code = Curl().multiAddHandle(multi, easy);
    if (code != CURLM_OK) {
        error = Curl().multiStrerror(code);
        return false;
    }
    // Set only once the multi handle has accepted the easy one, so the destructor does not remove
    // a handle that was never in it.
    added = true;
    return true;
}

bool CurlTransport::Transfer::Configure() {
    easy = Curl().easyInit();
    if (!easy) return false;
    const HttpOptions& options = request.Options();
    for (const std::string& header : options.headers) {
        // Append returns null on failure and leaves the old list as it was. Writing the result
        // straight into headerList would lose the list and leak it.
        curl_slist* grown = Curl().slistAppend(headerList, header.c_str());
        if (!grown) return false;
        headerList = grown;
    }
    userAgent = Product::Name() + "/" + Product::Version();
    Curl().easySetopt(easy, CURLOPT_URL, request.Url().c_str());
    Curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easySetopt(easy, CURLOPT_MAXREDIRS, HttpRequest::kMaxRedirects);
    Curl().easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
    // Signals for time-outs would reach whatever thread the game runs.
    Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easySetopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    // Curl keeps the pointer and does not copy the list, unlike the URL and user agent strings.
    // With no headers the pointer is null, which means no custom ones.
    Curl().easySetopt(easy, CURLOPT_HTTPHEADER, headerList);
    Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    Curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
    Curl().easySetopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    // Lets Poll get from the bare easy handle in a curl message back to this Transfer.
    Curl().easySetopt(easy, CURLOPT_PRIVATE, this);
    // Runs once a connection stands (new or reused), which tells the two time-outs apart.
    Curl().easySetopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::OnConnected);
    Curl().easySetopt(easy, CURLOPT_PREREQDATA, this);
    // Refuses an announced oversized body before any of it arrives; 0 would mean "no limit".
    if (options.maxBodyBytes > 0)
        Curl().easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    return true;
}

int CurlTransport::Transfer::OnConnected(void* self, char*, char*, int, int) {
    static_cast<Transfer*>(self)->connected = true;
    return CURL_PREREQFUNC_OK;
}

// Curl takes a returned count other than the one it passed as a failure and ends the transfer with
// CURLE_WRITE_ERROR. That code does not say why, so bodyTooLarge is kept for Ending to tell a
// refused body from another write error.
std::size_t CurlTransport::Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer->request.Receive(data, bytes)) return bytes;
    transfer->bodyTooLarge = true;
    return CURL_WRITEFUNC_ERROR;
}

HttpEnding CurlTransport::Transfer::Ending(CURLcode code) const {
    using Failure = HttpEnding::Failure;
    HttpEnding ending;
    // Read before the code is looked at, so a transfer that broke off after its headers still
    // carries its status. Without a response curl gives 0.
    Curl().easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &ending.status);
    switch (code) {
        case CURLE_OK: break;
        case CURLE_FILESIZE_EXCEEDED: ending.failure = Failure::BodyTooLarge; break;
        case CURLE_WRITE_ERROR: ending.failure = bodyTooLarge ? Failure::BodyTooLarge : Failure::Other; break;
        // A time-out before OnConnected has run counts as ConnectTimedOut; a server that accepts
        // the connection and then stays silent gives TimedOut.
        case CURLE_OPERATION_TIMEDOUT: ending.failure = connected ? Failure::TimedOut : Failure::ConnectTimedOut; break;
        case CURLE_COULDNT_CONNECT: ending.failure = Failure::CouldNotConnect; break;
        case CURLE_COULDNT_RESOLVE_HOST: ending.failure = Failure::CouldNotResolve; break;
        // Only a redirect can lead here: the first URL's scheme was checked before the transfer.
        case CURLE_UNSUPPORTED_PROTOCOL: ending.failure = Failure::RedirectRefused; break;
        case CURLE_TOO_MANY_REDIRECTS: ending.failure = Failure::TooManyRedirects; break;
        default: ending.failure = Failure::Other; break;
    }
    // The buffer holds curl's message for this very transfer; when curl left it empty, the general
    // text for the code stands in.
    if (ending.failure == Failure::Other)
        ending.detail = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(Curl().easyStrerror(code));
    return ending;
}

// --- the transport -------------------------------------------------------------------------------

std::unique_ptr<HttpTransport> HttpTransport::ForPlatform() { return std::make_unique<CurlTransport>(); }

// Transfers remove themselves from this multi handle when destroyed, so they have to be gone by
// now. The check also keeps Curl() from being used when the library never opened.
CurlTransport::~CurlTransport() {
    if (multi) Curl().multiCleanup(multi);
}

// Has to return true before Begin, Poll or Wait, which use the multi handle unchecked. A failed
// multiInit is tried again with the next request, a failed library load is not.
bool CurlTransport::Ready() {
    if (multi) return true;
    const CurlLibrary* library = CurlLibrary::Get();
    if (library) multi = library->multiInit();
    return multi != nullptr;
}

// The Transfer keeps a reference to the request, which must therefore outlive it.
std::unique_ptr<HttpTransfer> CurlTransport::Begin(HttpRequest& request, std::string& error) {
    auto transfer = std::make_unique<Transfer>(request, multi);
    if (!transfer->Start(error)) return nullptr;
    return transfer;
}

// multiPerform does what it can without blocking, then the loop drains the messages of the
// transfers that ended. Nothing moves between calls, so this has to be called repeatedly.
void CurlTransport::Poll(const Finished& finished) {
    int running = 0;
    const CURLMcode code = Curl().multiPerform(multi, &running);
    if (code != CURLM_OK) Log::Error(std::string("HttpClient: transfers stalled: ") + Curl().multiStrerror(code));
    int queued = 0;
    while (CURLMsg* message = Curl().multiInfoRead(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal, which `finished` may bring: read it first.
        const CURLcode result = message->data.result;
        Transfer* transfer = nullptr;
        Curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Ending is worked out before `finished` is entered, so the callback may destroy the
        // Transfer; it is not touched afterwards.
        if (transfer) finished(transfer->Request(), transfer->Ending(result));
    }
}

bool CurlTransport::Wait(int milliseconds) {
    // Returns early on network activity and otherwise sleeps the full time, even with no sockets
    // to watch, so the loop in HttpClient::WaitAllBlocking does not spin.
    Curl().multiPoll(multi, nullptr, 0, milliseconds, nullptr);
    return true;
}

}  // namespace engine
