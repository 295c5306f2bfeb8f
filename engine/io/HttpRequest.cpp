// HttpRequest: URL checks, libcurl easy-handle set-up and the mapping of outcomes to error text.
#include "engine/io/HttpRequest.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/io/CurlLibrary.h"
#include "engine/io/HttpClient.h"
#include "engine/platform/Product.h"

namespace engine {

namespace {
// A request reaches libcurl only once the client has opened it.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

constexpr float kMinSeconds = 0.001f;
constexpr float kMaxSeconds = 24 * 60 * 60;
constexpr long kMaxRedirects = 5;

// curl reads 0 as "no time-out"; a bad value must never mean waiting for ever.
float ClampSeconds(float seconds) {
    if (!(seconds > kMinSeconds)) return kMinSeconds;
    return std::min(seconds, kMaxSeconds);
}

long Milliseconds(float seconds) { return static_cast<long>(seconds * 1000.0f + 0.5f); }

std::string FormatSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { Curl().urlCleanup(url); }
};
struct CurlStringDeleter {
    void operator()(char* text) const { Curl().free(text); }
};

std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* raw = nullptr;
    if (Curl().urlGet(url, part, &raw, flags) != CURLUE_OK) return {};
    std::unique_ptr<char, CurlStringDeleter> owned(raw);
    return raw;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}
}  // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options) : url(std::move(url)), options(std::move(options)) {
    this->options.connectTimeoutSeconds = ClampSeconds(this->options.connectTimeoutSeconds);
    this->options.totalTimeoutSeconds = ClampSeconds(this->options.totalTimeoutSeconds);
}

HttpRequest::~HttpRequest() { Release(); }

void HttpRequest::Cancel() {
    if (done || !client) return;
    client->Cancel(*this);
}

bool HttpRequest::Prepare() { return CheckUrl() && CheckHeaders() && Configure(); }

bool HttpRequest::CheckUrl() {
    std::unique_ptr<CURLU, UrlDeleter> parsed(Curl().url());
    if (!parsed) {
        Fail("out of memory");
        return false;
    }
    CURLUcode code = Curl().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (code != CURLUE_OK) {
        Fail(std::string("malformed URL: ") + Curl().urlStrerror(code));
        return false;
    }
    std::string scheme = Lower(UrlPart(parsed.get(), CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") {
        Fail("unsupported URL scheme \"" + scheme + "\" (only http and https)");
        return false;
    }
    host = UrlPart(parsed.get(), CURLUPART_HOST);
    hostAndPort = host + ":" + UrlPart(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    return true;
}

// A line break inside one header would let it smuggle in further headers or a second request.
bool HttpRequest::CheckHeaders() {
    for (const std::string& header : options.headers) {
        if (header.find_first_of("\r\n") == std::string::npos) continue;
        Fail("header holds a line break: " + header.substr(0, header.find_first_of("\r\n")));
        return false;
    }
    return true;
}

bool HttpRequest::Configure() {
    easy = Curl().easyInit();
    if (!easy) {
        Fail("out of memory");
        return false;
    }
    for (const std::string& header : options.headers) {
        curl_slist* grown = Curl().slistAppend(headerList, header.c_str());
        if (!grown) {
            Fail("out of memory");
            return false;
        }
        headerList = grown;
    }
    std::string userAgent = Product::Name() + "/" + Product::Version();
    Curl().easySetopt(easy, CURLOPT_URL, url.c_str());
    Curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easySetopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    Curl().easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
    // Signals for time-outs would reach whatever thread the game runs.
    Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easySetopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    Curl().easySetopt(easy, CURLOPT_HTTPHEADER, headerList);
    Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    Curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
    Curl().easySetopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    Curl().easySetopt(easy, CURLOPT_PRIVATE, this);
    // Runs once a connection stands (new or reused), which tells the two time-outs apart.
    Curl().easySetopt(easy, CURLOPT_PREREQFUNCTION, &HttpRequest::OnConnected);
    Curl().easySetopt(easy, CURLOPT_PREREQDATA, this);
    // Refuses an announced oversized body before any of it arrives; 0 would mean "no limit".
    if (options.maxBodyBytes > 0)
        Curl().easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    return true;
}

int HttpRequest::OnConnected(void* self, char*, char*, int, int) {
    static_cast<HttpRequest*>(self)->connected = true;
    return CURL_PREREQFUNC_OK;
}

std::size_t HttpRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    std::size_t bytes = size * count;
    if (bytes > request->options.maxBodyBytes - request->response.body.size()) {
        request->bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    request->response.body.append(data, bytes);
    return bytes;
}

void HttpRequest::Complete(CURLcode code) {
    Curl().easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = code == CURLE_OK && response.status >= 200 && response.status < 300;
    if (code == CURLE_OK && !response.ok) {
        response.error = "HTTP " + std::to_string(response.status);
    } else if (code != CURLE_OK) {
        response.error = ErrorFor(code);
        response.body.clear();
    }
    done = true;
    Release();
}

void HttpRequest::Fail(std::string error) {
    response.ok = false;
    response.body.clear();
    response.error = std::move(error);
    done = true;
    Release();
}

void HttpRequest::Release() {
    if (easy) Curl().easyCleanup(easy);
    easy = nullptr;
    if (headerList) Curl().slistFreeAll(headerList);
    headerList = nullptr;
}

std::string HttpRequest::ErrorFor(CURLcode code) const {
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && bodyTooLarge))
        return "body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return TimeoutError();
        case CURLE_COULDNT_CONNECT: return "could not connect to " + hostAndPort;
        case CURLE_COULDNT_RESOLVE_HOST: return "could not resolve host " + host;
        // Only a redirect can lead here: the first URL's scheme was checked before the transfer.
        case CURLE_UNSUPPORTED_PROTOCOL: return "refused a redirect to a protocol other than http or https";
        case CURLE_TOO_MANY_REDIRECTS: return "more than " + std::to_string(kMaxRedirects) + " redirects";
        default: break;
    }
    return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(Curl().easyStrerror(code));
}

// curl reports both limits with one code; a transfer that never connected hit the connect limit
// unless the total one is shorter.
std::string HttpRequest::TimeoutError() const {
    if (connected) return "timed out after " + FormatSeconds(options.totalTimeoutSeconds);
    float limit = std::min(options.connectTimeoutSeconds, options.totalTimeoutSeconds);
    return "could not connect to " + hostAndPort + ": timed out after " + FormatSeconds(limit);
}

}  // namespace engine
