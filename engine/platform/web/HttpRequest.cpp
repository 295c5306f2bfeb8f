// HttpRequest in a page: the URL checks, emscripten_fetch set-up and the outcomes' error text.
// The browser follows redirects, keeps to http(s) and sets the user agent itself.
#include "engine/io/HttpRequest.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/io/HttpClient.h"

namespace engine {

namespace {
// Carries one GET from its URL checks to a filled response. HttpClient::Get calls Prepare, which
// checks the URL and headers and starts the fetch; the browser's callbacks then only set flags.
// HttpClient::Poll sees finished, takes the request off its list and calls Complete, which copies
// the answer out or words the error. Complete and Fail both set done and close the fetch through
// Release, so the fetch's data must be read before either one ends.
constexpr float kMinSeconds = 0.001f;
constexpr float kMaxSeconds = 24 * 60 * 60;

// 0 would mean "no time-out"; a bad value must never mean waiting for ever.
float ClampSeconds(float seconds) {
    // Written as a negated test so that NaN, for which every comparison is false, also gets the
    // minimum.
    if (!(seconds > kMinSeconds)) return kMinSeconds;
    return std::min(seconds, kMaxSeconds);
}

std::string FormatSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}

std::string Lower(std::string text) {
    // Shifts only A to Z, whatever the locale: "HTTPS" becomes "https" and other bytes stay as
    // they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

HttpRequest* Owner(emscripten_fetch_t* fetch) { return static_cast<HttpRequest*>(fetch->userData); }
}  // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options) : url(std::move(url)), options(std::move(options)) {
    // The parameter of the same name has been moved from by now, so this-> is needed to reach the
    // member.
    this->options.connectTimeoutSeconds = ClampSeconds(this->options.connectTimeoutSeconds);
    this->options.totalTimeoutSeconds = ClampSeconds(this->options.totalTimeoutSeconds);
}

// A fetch still running would otherwise call back into a destroyed request.
HttpRequest::~HttpRequest() { Release(); }

void HttpRequest::Cancel() {
    if (done || !client) return;
    // The client drops its shared_ptr during this call, which may be the last one, so nothing may
    // touch the request afterwards.
    client->Cancel(*this);
}

// Stops at the first step that fails, which has already called Fail with the reason. Configure
// comes last because it relies on the colon that CheckHeaders found in each header.
bool HttpRequest::Prepare() { return CheckUrl() && CheckHeaders() && Configure(); }

// scheme://[user@]host[:port][/path]: the parts the checks and the error lines need.
bool HttpRequest::CheckUrl() {
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = Lower(url.substr(0, schemeEnd == std::string::npos ? 0 : schemeEnd));
    if (schemeEnd == std::string::npos || scheme.empty()) {
        Fail("malformed URL: no scheme");
        return false;
    }
    if (scheme != "http" && scheme != "https") {
        Fail("unsupported URL scheme \"" + scheme + "\" (only http and https)");
        return false;
    }
    std::string authority = url.substr(schemeEnd + 3, url.find_first_of("/?#", schemeEnd + 3) - (schemeEnd + 3));
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    const std::size_t colon = authority.rfind(':');
    // A last colon with a bracket after it belongs to an IPv6 address: "[::1]" has no port,
    // "[::1]:8080" has port 8080.
    const bool hasPort = colon != std::string::npos && authority.find(']', colon) == std::string::npos;
    host = hasPort ? authority.substr(0, colon) : authority;
    if (host.empty()) {
        Fail("malformed URL: no host");
        return false;
    }
    hostAndPort = host + ":" + (hasPort ? authority.substr(colon + 1) : scheme == "https" ? "443" : "80");
    return true;
}

// A line break inside one header would let it smuggle in further headers.
bool HttpRequest::CheckHeaders() {
    for (const std::string& header : options.headers) {
        if (header.find_first_of("\r\n") != std::string::npos) {
            // Quotes only the part before the break, which keeps the error on one line.
            Fail("header holds a line break: " + header.substr(0, header.find_first_of("\r\n")));
            return false;
        }
        if (header.find(':') == std::string::npos) {
            Fail("header has no name: " + header);
            return false;
        }
    }
    return true;
}

bool HttpRequest::Configure() {
    for (const std::string& header : options.headers) {
        // "Accept:  text/html" becomes "Accept" and "text/html"; a header with nothing but spaces
        // after its colon gets an empty value.
        const std::size_t colon = header.find(':');
        headerParts.push_back(header.substr(0, colon));
        headerParts.push_back(header.substr(header.find_first_not_of(' ', colon + 1) == std::string::npos
                                                ? header.size()
                                                : header.find_first_not_of(' ', colon + 1)));
    }
    // A second pass, because headerParts may move its strings while it grows, and pointers taken
    // earlier would dangle.
    for (const std::string& part : headerParts) headerPointers.push_back(part.c_str());
    headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Adding 0.5 rounds to the nearest millisecond. The clamped minimum of 0.001 s gives 1, so the
    // result is never 0.
    attributes.timeoutMSecs = static_cast<unsigned long>(options.totalTimeoutSeconds * 1000.0f + 0.5f);
    attributes.requestHeaders = headerPointers.data();
    attributes.userData = this;
    attributes.onsuccess = &HttpRequest::OnSuccess;
    attributes.onerror = &HttpRequest::OnError;
    attributes.onprogress = &HttpRequest::OnProgress;
    startedAt = emscripten_get_now();
    fetch = emscripten_fetch(&attributes, url.c_str());
    if (!fetch) {
        Fail("transfer could not start");
        return false;
    }
    return true;
}

// Only sets the flag; the response is filled in later, when HttpClient::Poll calls Complete
// outside the browser's callback.
void HttpRequest::OnSuccess(emscripten_fetch_t* fetch) {
    if (HttpRequest* request = Owner(fetch)) request->finished = true;
}

void HttpRequest::OnError(emscripten_fetch_t* fetch) {
    if (HttpRequest* request = Owner(fetch)) request->finished = true;
}

// Refuses an announced oversized body before all of it arrives.
void HttpRequest::OnProgress(emscripten_fetch_t* fetch) {
    HttpRequest* request = Owner(fetch);
    if (!request || request->options.maxBodyBytes == 0) return;
    if (fetch->totalBytes > request->options.maxBodyBytes || fetch->dataOffset > request->options.maxBodyBytes) {
        request->bodyTooLarge = true;
        // Marks it finished while the fetch still runs: the next Poll completes it, and Fail then
        // closes the fetch, which ends the download.
        request->finished = true;
    }
}

// The browser says little about a failed transfer: no status is a refused or unreachable host,
// unless the time ran out first.
void HttpRequest::Complete() {
    const double seconds = (emscripten_get_now() - startedAt) / 1000.0;
    response.status = bodyTooLarge ? 0 : fetch->status;
    connected = response.status != 0;
    if (bodyTooLarge || fetch->numBytes > options.maxBodyBytes) {
        Fail("body larger than " + std::to_string(options.maxBodyBytes) + " bytes");
        return;
    }
    response.ok = response.status >= 200 && response.status < 300;
    if (response.status == 0) {
        // With a total time-out of 30 s, no status after 30.2 s reads as timed out, and after 2 s
        // as could not connect.
        response.error = seconds >= options.totalTimeoutSeconds ? TimeoutError() : "could not connect to " + hostAndPort;
    } else {
        // An HTTP error keeps its body too: a 404 leaves ok false, the error "HTTP 404" and the
        // server's page in body.
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
    }
    done = true;
    Release();
}

// Works at any stage, also before a fetch exists, since Release then does nothing.
void HttpRequest::Fail(std::string error) {
    response.ok = false;
    response.body.clear();
    response.error = std::move(error);
    done = true;
    Release();
}

// Closing a running fetch calls its error handler at once: it no longer names this request.
void HttpRequest::Release() {
    if (!fetch) return;
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
    // Lets the destructor call Release again after Complete or Fail without closing the fetch
    // twice.
    fetch = nullptr;
}

std::string HttpRequest::TimeoutError() const {
    if (connected) return "timed out after " + FormatSeconds(options.totalTimeoutSeconds);
    return "could not connect to " + hostAndPort + ": timed out after " + FormatSeconds(options.totalTimeoutSeconds);
}

}  // namespace engine
