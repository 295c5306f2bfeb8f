// HttpClient against a loopback cpp-httplib server: answers, failures, stalls, caps and refusals.
#include "engine/core/Application.h"
#include "engine/io/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/Product.h"

namespace engine {
namespace {

constexpr float kWaitSeconds = 10;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRoutes();
        // An idle kept-alive connection would hold stop() for the whole keep-alive time.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // stop() is only heard once the accept loop runs.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        ASSERT_TRUE(server.is_running());
    }

    void TearDown() override {
        {
            std::lock_guard lock(stallMutex);
            stallReleased = true;
        }
        stallRelease.notify_all();
        server.stop();
        if (serverThread.joinable()) serverThread.join();
    }

    void AddRoutes() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server.Get("/redirect-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server.Get("/redirect-ftp", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1:" + std::to_string(port) + "/file");
        });
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Probe") + " " + req.get_header_value("User-Agent"), "text/plain");
        });
        // Held until the test ends, so a time-out is the only way out for the client.
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(stallMutex);
            stallRelease.wait(lock, [this] { return stallReleased; });
            res.set_content("late", "text/plain");
        });
        // With Content-Length the cap can act before the body; chunked it has to count bytes.
        server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
        });
        server.Get("/streamed", [](const httplib::Request& req, httplib::Response& res) {
            std::size_t total = std::stoul(req.get_param_value("n"));
            res.set_chunked_content_provider("text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
                std::string chunk(std::min<std::size_t>(total - offset, 4096), 'x');
                if (!chunk.empty()) sink.write(chunk.data(), chunk.size());
                if (offset + chunk.size() >= total) sink.done();
                return true;
            });
        });
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    const HttpResponse& Fetch(const std::string& path, HttpOptions options = {}) {
        request = client.Get(Url(path), std::move(options));
        client.WaitAllBlocking(kWaitSeconds);
        EXPECT_TRUE(request->IsDone());
        return request->Response();
    }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::mutex stallMutex;
    std::condition_variable stallRelease;
    bool stallReleased = false;
    HttpClient client;
    std::shared_ptr<HttpRequest> request;
};

TEST_F(HttpClientTest, AnsweredGetIsOkWithStatusAndBodyAlsoAfterARedirect) {
    for (const char* path : {"/ok", "/redirect-ok"}) {
        SCOPED_TRACE(path);
        const HttpResponse& response = Fetch(path);
        EXPECT_TRUE(response.ok);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "hello");
        EXPECT_EQ(response.error, "");
    }
}

TEST_F(HttpClientTest, ServerErrorIsNotOkAndNamesTheStatus) {
    const HttpResponse& response = Fetch("/fail");
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.error, "HTTP 500");
}

TEST_F(HttpClientTest, ClosedPortCannotBeConnectedTo) {
    // Bound but not listening: the kernel refuses connections, and no one else can take the port.
    int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string hostAndPort = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    request = client.Get("http://" + hostAndPort + "/");
    client.WaitAllBlocking(kWaitSeconds);
    close(socketFd);

    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Response().ok);
    EXPECT_EQ(request->Response().status, 0);
    EXPECT_EQ(request->Response().error, "could not connect to " + hostAndPort);
}

TEST_F(HttpClientTest, StalledServerTimesOutAfterTheTotalTime) {
    HttpOptions options;
    options.totalTimeoutSeconds = 0.3f;
    const HttpResponse& response = Fetch("/stall", options);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.error, "timed out after 0.3 s");
    EXPECT_FALSE(client.HasActiveRequests());
}

TEST_F(HttpClientTest, BodyUpToTheCapArrivesAndOneByteMoreFails) {
    struct Case {
        const char* route;
        std::size_t cap;
        std::size_t bytes;
        const char* error;
    };
    const Case cases[] = {
        {"/sized", 1000, 1000, ""},
        {"/sized", 1000, 1001, "body larger than 1000 bytes"},
        {"/streamed", 1000, 1000, ""},
        {"/streamed", 1000, 1001, "body larger than 1000 bytes"},
        {"/streamed", HttpOptions{}.maxBodyBytes, (1 << 20) + 1, "body larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + std::to_string(c.bytes));
        HttpOptions options;
        options.maxBodyBytes = c.cap;
        const HttpResponse& response = Fetch(std::string(c.route) + "?n=" + std::to_string(c.bytes), options);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(response.ok, *c.error == '\0');
        EXPECT_EQ(response.body.size(), response.ok ? c.bytes : 0);
    }
}

TEST_F(HttpClientTest, RefusedRequestIsDoneAtOnceWithoutATransfer) {
    struct Case {
        std::string url;
        std::vector<std::string> headers;
        const char* error;
    };
    const Case cases[] = {
        {"ftp://127.0.0.1/file", {}, "unsupported URL scheme \"ftp\" (only http and https)"},
        {"file:///etc/passwd", {}, "unsupported URL scheme \"file\" (only http and https)"},
        {"127.0.0.1/no-scheme", {}, "malformed URL: "},
        {"", {}, "malformed URL: "},
        {"http://exa mple.test/", {}, "malformed URL: "},
        {"http://", {}, "malformed URL: "},
        {"http://127.0.0.1/", {"X-Probe: 1\r\nX-Smuggled: 2"}, "header holds a line break: X-Probe: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpOptions options;
        options.headers = c.headers;
        std::shared_ptr<HttpRequest> refused = client.Get(c.url, options);
        EXPECT_TRUE(refused->IsDone());
        EXPECT_FALSE(client.HasActiveRequests());
        EXPECT_FALSE(refused->Response().ok);
        EXPECT_TRUE(refused->Response().error.starts_with(c.error)) << refused->Response().error;
    }
}

TEST_F(HttpClientTest, RedirectToAnotherProtocolIsRefused) {
    const HttpResponse& response = Fetch("/redirect-ftp");
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.error, "refused a redirect to a protocol other than http or https");
}

TEST_F(HttpClientTest, ExtraHeadersAndTheProductUserAgentReachTheServer) {
    Product::SetVersion("2.5.0");
    HttpOptions options;
    options.headers = {"X-Probe: 42"};
    const HttpResponse& response = Fetch("/echo", options);
    Product::SetVersion("1.0.0");
    EXPECT_EQ(response.body, "42 Skyroutes/2.5.0");
}

TEST_F(HttpClientTest, CancelEndsARunningTransferAtOnce) {
    request = client.Get(Url("/stall"));
    client.Poll();
    ASSERT_TRUE(client.HasActiveRequests());

    request->Cancel();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Response().error, "cancelled");
    EXPECT_FALSE(client.HasActiveRequests());
    client.Poll();
    EXPECT_EQ(request->Response().error, "cancelled");
}

TEST_F(HttpClientTest, DestroyingAClientCancelsWhatStillRuns) {
    auto own = std::make_unique<HttpClient>();
    request = own->Get(Url("/stall"));
    own->Poll();

    own.reset();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Response().error, "cancelled");
    request->Cancel();
    EXPECT_EQ(request->Response().error, "cancelled");
}

class Fetcher : public Component {
public:
    std::string url;
    std::string body;
    Routine Fetch() {
        auto answer = HttpClient::Main().Get(url);
        co_await HttpClient::UntilDone(answer);
        body = answer->Response().body;
    }
};

TEST_F(HttpClientTest, ARoutineAwaitsAnAnswerThatTheFrameLoopPolls) {
    Application app;
    auto& fetcher = app.Scenes().ActiveScene().CreateNode("fetcher").AddComponent<Fetcher>();
    fetcher.url = Url("/ok");
    fetcher.StartCoroutine(fetcher.Fetch());
    // Frames on the driven clock; the transfer itself runs on the loopback server's time.
    for (int frame = 0; frame < 5000 && fetcher.body.empty(); ++frame) {
        app.Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetcher.body, "hello");
}

}  // namespace
}  // namespace engine
