// CurlTransport: the desktop's HttpTransport on libcurl's multi interface, opened with the first
// request (CurlLibrary). Only http(s) is allowed, redirects included; the user agent names the
// product and its version.
#pragma once

#include <curl/curl.h>

#include "engine/io/HttpTransport.h"

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport() = default;
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    bool Ready() override;
    std::unique_ptr<HttpTransfer> Begin(HttpRequest& request, std::string& error) override;
    void Poll(const Finished& finished) override;
    bool Wait(int milliseconds) override;

private:
    class Transfer;

    CURLM* multi = nullptr;
};

}  // namespace engine
