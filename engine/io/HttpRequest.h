// HttpRequest: one asynchronous GET owned by an HttpClient until it finishes. The checks of the
// URL and headers, the limits, the body cap and the response's error line are the same on every
// platform; the bytes move through the client's HttpTransport.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/io/HttpOptions.h"
#include "engine/io/HttpResponse.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/HttpUrl.h"

namespace engine {

class HttpClient;

// Used on the thread that polls its client, like the client itself.
class HttpRequest {
public:
    // Redirects a transport follows before it gives up.
    static constexpr long kMaxRedirects = 5;

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return done; }
    const HttpResponse& Response() const { return response; }
    const std::string& Url() const { return url; }
    // The limits as used: both time-outs between a millisecond and a day.
    const HttpOptions& Options() const { return options; }
    // Ends the transfer at once; the response then says "cancelled". No effect once done.
    void Cancel();

    // For transports: appends a part of the body; false, and the body is refused, when it would
    // grow past options.maxBodyBytes (the transport then ends with BodyTooLarge).
    bool Receive(const char* data, std::size_t size);
    // For transports: whether a body of `size` bytes, announced or received, is within the cap.
    bool WithinCap(std::size_t size) const { return size <= options.maxBodyBytes; }

private:
    friend class HttpClient;
    HttpRequest(std::string url, HttpOptions options);

    // Checks the URL and headers; false means Fail was called.
    bool Check();
    bool CheckHeaders();
    void Finish(const HttpEnding& ending);
    std::string ErrorFor(const HttpEnding& ending) const;
    void Fail(std::string error);

    std::string url;
    HttpOptions options;
    HttpUrl parts;
    HttpResponse response;
    bool done = false;
    HttpClient* client = nullptr;
    std::unique_ptr<HttpTransfer> transfer;  // while running
};

}  // namespace engine
