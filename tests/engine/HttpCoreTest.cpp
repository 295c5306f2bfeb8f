// The shared HTTP core on a scripted transport: what reaches a transport, and what each way a
// transfer ends means for the response, the same for libcurl and the browser's fetch.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/HttpClient.h"
#include "engine/io/HttpUrl.h"

namespace engine {
namespace {

// Transfers that end when the test says, with the ending and body it chooses.
class ScriptedTransport : public HttpTransport {
public:
    struct Transfer : HttpTransfer {
        Transfer(ScriptedTransport& owner, HttpRequest& request) : owner(owner), request(request) {}
        ~Transfer() override {
            ++owner.stopped;
            if (owner.last == this) owner.last = nullptr;
        }
        ScriptedTransport& owner;
        HttpRequest& request;
        bool ended = false;
        HttpEnding ending;
    };

    bool Ready() override { return ready; }
    std::unique_ptr<HttpTransfer> Begin(HttpRequest& request, std::string& error) override {
        started.push_back(request.Url());
        if (refuse) {
            error = "no sockets left";
            return nullptr;
        }
        auto transfer = std::make_unique<Transfer>(*this, request);
        last = transfer.get();
        return transfer;
    }
    void Poll(const Finished& finished) override {
        if (last && last->ended) finished(last->request, last->ending);
    }
    bool Wait(int) override { return false; }

    // Ends the last transfer with `ending`, after its body came in `parts`; false when the request
    // refused a part.
    bool End(HttpEnding ending, const std::vector<std::string>& parts = {}) {
        bool accepted = true;
        for (const std::string& part : parts) accepted = accepted && last->request.Receive(part.data(), part.size());
        if (!accepted) ending = {HttpEnding::Failure::BodyTooLarge, 0, ""};
        last->ending = std::move(ending);
        last->ended = true;
        return accepted;
    }

    bool ready = true;
    bool refuse = false;
    std::vector<std::string> started;
    Transfer* last = nullptr;
    int stopped = 0;
};

class HttpCore : public ::testing::Test {
protected:
    HttpCore() {
        auto owned = std::make_unique<ScriptedTransport>();
        transport = owned.get();
        client = std::make_unique<HttpClient>(std::move(owned));
    }

    const HttpResponse& Ended(HttpEnding ending, HttpOptions options = {}, const std::vector<std::string>& parts = {}) {
        request = client->Get("http://api.example.test:8080/v1", std::move(options));
        transport->End(std::move(ending), parts);
        client->Poll();
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(client->HasActiveRequests());
        return request->Response();
    }

    ScriptedTransport* transport = nullptr;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<HttpRequest> request;
};

TEST_F(HttpCore, EachEndingBecomesItsResponse) {
    using Failure = HttpEnding::Failure;
    struct Case {
        HttpEnding ending;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {{Failure::None, 200, ""}, true, ""},
        {{Failure::None, 204, ""}, true, ""},
        {{Failure::None, 301, ""}, false, "HTTP 301"},
        {{Failure::None, 503, ""}, false, "HTTP 503"},
        {{Failure::CouldNotConnect, 0, ""}, false, "could not connect to api.example.test:8080"},
        {{Failure::CouldNotResolve, 0, ""}, false, "could not resolve host api.example.test"},
        {{Failure::ConnectTimedOut, 0, ""}, false, "could not connect to api.example.test:8080: timed out after 2 s"},
        {{Failure::TimedOut, 200, ""}, false, "timed out after 7.5 s"},
        {{Failure::RedirectRefused, 302, ""}, false, "refused a redirect to a protocol other than http or https"},
        {{Failure::TooManyRedirects, 302, ""}, false, "more than 5 redirects"},
        {{Failure::Other, 0, "SSL certificate problem"}, false, "SSL certificate problem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        HttpOptions options;
        options.connectTimeoutSeconds = 2.0f;
        options.totalTimeoutSeconds = 7.5f;
        const HttpResponse& response = Ended(c.ending, options, {"he", "llo"});
        EXPECT_EQ(response.ok, c.ok);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(response.status, c.ending.status);
        // A failed transfer keeps no partial body; an answer keeps its body whatever its status.
        EXPECT_EQ(response.body, c.ending.failure == Failure::None ? "hello" : "");
    }
}

TEST_F(HttpCore, TheConnectLimitNamedIsTheShorterOfTheTwo) {
    HttpOptions options;
    options.connectTimeoutSeconds = 5.0f;
    options.totalTimeoutSeconds = 0.25f;
    EXPECT_EQ(Ended({HttpEnding::Failure::ConnectTimedOut, 0, ""}, options).error,
              "could not connect to api.example.test:8080: timed out after 0.25 s");
}

TEST_F(HttpCore, TheBodyCapHoldsAcrossPartsAndSaysWhatItWas) {
    HttpOptions options;
    options.maxBodyBytes = 5;
    EXPECT_EQ(Ended({HttpEnding::Failure::None, 200, ""}, options, {"abc", "de"}).body, "abcde");
    const HttpResponse& over = Ended({HttpEnding::Failure::None, 200, ""}, options, {"abc", "def"});
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.error, "body larger than 5 bytes");
    EXPECT_EQ(over.body, "");
}

TEST_F(HttpCore, RefusedRequestsNeverReachTheTransport) {
    struct Case {
        std::string url;
        std::vector<std::string> headers;
        const char* error;
    };
    const Case cases[] = {
        {"ftp://127.0.0.1/file", {}, "unsupported URL scheme \"ftp\" (only http and https)"},
        {"HTTPS://", {}, "malformed URL: no host"},
        {"127.0.0.1/no-scheme", {}, "malformed URL: no scheme"},
        {"http://exa mple.test/", {}, "malformed URL: holds a space or control character"},
        {"http://host:99999/", {}, "malformed URL: bad port \"99999\""},
        {"http://ho$t/", {}, "malformed URL: bad host \"ho$t\""},
        {"http://127.0.0.1/", {"X-Probe: 1\r\nX-Smuggled: 2"}, "header holds a line break: X-Probe: 1"},
        {"http://127.0.0.1/", {"X-Probe 1"}, "header has no name: X-Probe 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpOptions options;
        options.headers = c.headers;
        std::shared_ptr<HttpRequest> refused = client->Get(c.url, options);
        EXPECT_TRUE(refused->IsDone());
        EXPECT_EQ(refused->Response().error, c.error);
    }
    EXPECT_TRUE(transport->started.empty());
    EXPECT_FALSE(client->HasActiveRequests());
}

TEST_F(HttpCore, ATransportThatCannotStartFailsTheRequestAtOnce) {
    transport->ready = false;
    EXPECT_EQ(client->Get("http://127.0.0.1/")->Response().error, "HTTP client could not start");
    transport->ready = true;
    transport->refuse = true;
    std::shared_ptr<HttpRequest> refused = client->Get("http://127.0.0.1/");
    EXPECT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->Response().error, "transfer could not start: no sockets left");
    EXPECT_FALSE(client->HasActiveRequests());
}

TEST_F(HttpCore, CancellingOrDestroyingTheClientStopsTheTransferOnce) {
    request = client->Get("http://127.0.0.1/a");
    request->Cancel();
    request->Cancel();
    EXPECT_EQ(request->Response().error, "cancelled");
    EXPECT_EQ(transport->stopped, 1);

    std::shared_ptr<HttpRequest> running = client->Get("http://127.0.0.1/b");
    client->Poll();
    EXPECT_EQ(transport->stopped, 1);
    EXPECT_FALSE(running->IsDone());
    client.reset();
    EXPECT_TRUE(running->IsDone());
    EXPECT_EQ(running->Response().error, "cancelled");
}

TEST(HttpUrl, ThePartsTheErrorsNameAndTheDefaultPorts) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* hostAndPort;
    };
    const Case cases[] = {
        {"http://example.test/path?q=1", "http", "example.test:80"},
        {"HTTPS://Example.test", "https", "Example.test:443"},
        {"https://user:secret@example.test:8443/#top", "https", "example.test:8443"},
        {"http://[::1]:8765/", "http", "[::1]:8765"},
        {"http://[::1]/", "http", "[::1]:80"},
        {"http://127.0.0.1:5000?x", "http", "127.0.0.1:5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        const std::optional<HttpUrl> parts = HttpUrl::Parse(c.url, error);
        ASSERT_TRUE(parts) << error;
        EXPECT_EQ(parts->scheme, c.scheme);
        EXPECT_EQ(parts->HostAndPort(), c.hostAndPort);
    }
}

}  // namespace
}  // namespace engine
