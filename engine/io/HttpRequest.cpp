// HttpRequest: the checks before a transfer and the meaning of its ending.
#include "engine/io/HttpRequest.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/io/HttpClient.h"

namespace engine {

namespace {
constexpr float kMinSeconds = 0.001f;
constexpr float kMaxSeconds = 24 * 60 * 60;

// Transports read 0 as "no time-out"; a bad value must never mean waiting for ever.
float ClampSeconds(float seconds) {
    // The negated test also catches NaN, for which every ordering comparison is false. So 0, a
    // negative number and NaN all become 0.001, and 100000 becomes 86400.
    if (!(seconds > kMinSeconds)) return kMinSeconds;
    return std::min(seconds, kMaxSeconds);
}

// With %g whole numbers print without decimals: 5 gives "5 s" and 0.001 gives "0.001 s".
std::string FormatSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}
}  // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options) : url(std::move(url)), options(std::move(options)) {
    // Here the plain name `options` means the constructor's parameter, already moved from, so the
    // member must be reached through `this`.
    this->options.connectTimeoutSeconds = ClampSeconds(this->options.connectTimeoutSeconds);
    this->options.totalTimeoutSeconds = ClampSeconds(this->options.totalTimeoutSeconds);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Cancel() {
    if (done || !client) return;
    client->Cancel(*this);
}

bool HttpRequest::Check() {
    std::string error;
    std::optional<HttpUrl> parsed = HttpUrl::Parse(url, error);
    if (!parsed) {
        Fail(error);
        return false;
    }
    // Filled only when parsing succeeds; ErrorFor later takes the host and port for its messages
    // from here.
    parts = std::move(*parsed);
    return CheckHeaders();
}

// A line break inside one header would let it smuggle in further headers or a second request.
bool HttpRequest::CheckHeaders() {
    for (const std::string& header : options.headers) {
        // Only the text before the break goes into the message, which keeps the error to one line.
        if (const std::size_t lineBreak = header.find_first_of("\r\n"); lineBreak != std::string::npos) {
            Fail("header holds a line break: " + header.substr(0, lineBreak));
            return false;
        }
        // An empty header holds no colon, so the first test settles it and front() is never called
        // on an empty string.
        if (header.find(':') == std::string::npos || header.front() == ':') {
            Fail("header has no name: " + header);
            return false;
        }
    }
    return true;
}

bool HttpRequest::Receive(const char* data, std::size_t size) {
    // Subtracting from the cap avoids the overflow that adding the two sizes could bring. With a
    // cap of 1048576 and 1048000 bytes held, 576 more fit; 577 are refused and nothing of them is
    // appended.
    if (size > options.maxBodyBytes - response.body.size()) return false;
    response.body.append(data, size);
    return true;
}

void HttpRequest::Finish(const HttpEnding& ending) {
    response.status = ending.status;
    if (ending.failure == HttpEnding::Failure::None) {
        // A 404 is still a completed transfer: ok is false and the error reads "HTTP 404", but the
        // body stays readable, whereas Fail clears it.
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
        done = true;
        transfer.reset();
        return;
    }
    Fail(ErrorFor(ending));
}

std::string HttpRequest::ErrorFor(const HttpEnding& ending) const {
    using Failure = HttpEnding::Failure;
    switch (ending.failure) {
        case Failure::None: return "";
        case Failure::CouldNotConnect: return "could not connect to " + parts.HostAndPort();
        case Failure::CouldNotResolve: return "could not resolve host " + parts.host;
        // A transfer that never connected hit the connect limit, unless the total one is shorter.
        case Failure::ConnectTimedOut:
            // With limits of 5 and 10 seconds this names 5; with a connect limit of 30 and a total
            // of 10 it names 10.
            return "could not connect to " + parts.HostAndPort() + ": timed out after " +
                   FormatSeconds(std::min(options.connectTimeoutSeconds, options.totalTimeoutSeconds));
        case Failure::TimedOut: return "timed out after " + FormatSeconds(options.totalTimeoutSeconds);
        case Failure::BodyTooLarge: return "body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        case Failure::RedirectRefused: return "refused a redirect to a protocol other than http or https";
        case Failure::TooManyRedirects: return "more than " + std::to_string(kMaxRedirects) + " redirects";
        case Failure::Other: break;
    }
    // Reached for Other; the fallback keeps the error from being empty when the transport gave no
    // words.
    return ending.detail.empty() ? std::string("transfer failed") : ending.detail;
}

void HttpRequest::Fail(std::string error) {
    response.ok = false;
    // A partly received body is dropped, so a failed request never shows half an answer. The
    // status stays as Finish set it, or 0 when Check failed.
    response.body.clear();
    response.error = std::move(error);
    done = true;
    transfer.reset();
}

}  // namespace engine
