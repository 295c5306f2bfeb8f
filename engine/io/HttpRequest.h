// HttpRequest: one asynchronous GET owned by an HttpClient until it finishes.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "engine/io/HttpOptions.h"
#include "engine/io/HttpResponse.h"

namespace engine {

class HttpClient;

// Used on the thread that polls its client, like the client itself.
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return done; }
    const HttpResponse& Response() const { return response; }
    const std::string& Url() const { return url; }
    // Ends the transfer at once; the response then says "cancelled". No effect once done.
    void Cancel();

private:
    friend class HttpClient;
    HttpRequest(std::string url, HttpOptions options);

    // Checks the URL and headers and builds the transfer; false means Fail was called.
    bool Prepare();
    bool CheckUrl();
    bool CheckHeaders();
    bool Configure();
    void Complete(CURLcode code);
    void Fail(std::string error);
    void Release();
    std::string ErrorFor(CURLcode code) const;
    std::string TimeoutError() const;
    static int OnConnected(void* self, char* remoteIp, char* localIp, int remotePort, int localPort);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    std::string url;
    HttpOptions options;
    std::string host;
    std::string hostAndPort;
    HttpResponse response;
    bool done = false;
    bool bodyTooLarge = false;
    bool connected = false;
    HttpClient* client = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
