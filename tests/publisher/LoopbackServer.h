// LoopbackServer: a cpp-httplib server on 127.0.0.1 for remote-configuration tests. Routes answer
// with a status and a body; "/stall" holds its answer until the server stops, and every request
// is counted.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace publisher::test {

class LoopbackServer {
public:
    struct Route {
        std::string path;
        int status = 200;
        std::string body;
    };

    explicit LoopbackServer(const std::vector<Route>& routes = {}) {
        for (const Route& route : routes) {
            server.Get(route.path, [this, route](const httplib::Request&, httplib::Response& res) {
                ++hits;
                res.status = route.status;
                res.set_content(route.body, "application/json");
            });
        }
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::unique_lock lock(stallMutex);
            stallRelease.wait(lock, [this] { return released; });
            res.set_content("{}", "application/json");
        });
        // An idle kept-alive connection would hold stop() for the whole keep-alive time.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }

    ~LoopbackServer() {
        {
            std::lock_guard lock(stallMutex);
            released = true;
        }
        stallRelease.notify_all();
        server.stop();
        if (thread.joinable()) thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Hits() const { return hits; }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};
    std::mutex stallMutex;
    std::condition_variable stallRelease;
    bool released = false;
};

}  // namespace publisher::test
