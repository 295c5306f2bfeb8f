// HttpTransport: the part of an HTTP GET that moves bytes, one for each platform: libcurl's multi
// interface on the desktop (CurlTransport), the browser's fetch in a page (FetchTransport).
// Everything else is shared (HttpClient, HttpRequest): the URL and header checks, the limits, the
// body cap, what a status means and the error line of each way a transfer can fail.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class HttpRequest;

// How a transfer that ended went, in the transport's terms; HttpRequest turns it into the response.
struct HttpEnding {
    enum class Failure {
        None,              // a response arrived (any status)
        CouldNotConnect,   // refused or unreachable
        CouldNotResolve,   // the host name is unknown
        ConnectTimedOut,   // no connection within the time
        TimedOut,          // connected, but the answer did not come within the total time
        BodyTooLarge,      // HttpRequest::Receive refused the body, or its announced size
        RedirectRefused,   // a redirect to a protocol other than http(s)
        TooManyRedirects,
        Other,             // `detail` says what
    };
    Failure failure = Failure::None;
    long status = 0;     // the response's status; 0 when none arrived
    std::string detail;  // the transport's own words, for Other
};

// A transport's own state for one running request, owned by the request: destroying it stops the
// transfer at once (a cancel, a client going away) and frees what it held.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

// Used on the thread that polls its client, like the client itself.
class HttpTransport {
public:
    using Finished = std::function<void(HttpRequest& request, const HttpEnding& ending)>;

    // The platform's transport: CurlTransport on the desktop, FetchTransport in a page.
    static std::unique_ptr<HttpTransport> ForPlatform();

    virtual ~HttpTransport() = default;
    // Opens what the transport needs, once; false (logged) when it cannot.
    virtual bool Ready() = 0;
    // Starts a checked request; the body goes to request.Receive. Null with `error` set when the
    // transfer cannot start.
    virtual std::unique_ptr<HttpTransfer> Begin(HttpRequest& request, std::string& error) = 0;
    // Moves transfers on without blocking and tells `finished` of each that ended; `finished` may
    // destroy that request's transfer.
    virtual void Poll(const Finished& finished) = 0;
    // Waits up to `milliseconds` for a transfer to have news; false at once where nothing can
    // block (a page, whose answers come between frames).
    virtual bool Wait(int milliseconds) = 0;
};

}  // namespace engine
