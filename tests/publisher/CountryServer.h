// CountryServer: a loopback IP-to-country service for the region tests. "/country/" answers with
// a status and a body, or stalls until the server stops; Host() is what the settings name.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace publisher::test {

// Runs the listener on its own thread while the test reads the port and the hit count from
// another, so the count is atomic and the stop flag is guarded by a mutex. The constructor binds,
// starts the thread and waits for the listener. The destructor wakes stalled handlers first, then
// stops the server and joins the thread.
class CountryServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool stall = false;
    };

    explicit CountryServer(Answer answer) {
        server.Get("/country/", [this, answer](const httplib::Request&, httplib::Response& res) {
            ++hits;
            if (answer.stall) {
                std::unique_lock lock(mutex);
                release.wait(lock, [this] { return stopping; });
            }
            res.status = answer.status;
            res.set_content(answer.body, "text/plain");
        });
        // One request per connection, so no idle connection delays stop().
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is fixed by the time Host() can be
        // called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    ~CountryServer() {
        {
            // Set under the mutex the handler waits with, so the wake-up cannot fall between its
            // check and its wait.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        release.notify_all();
        server.stop();
        if (thread.joinable()) thread.join();
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
    int Hits() const { return hits; }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};
    std::mutex mutex;
    std::condition_variable release;
    bool stopping = false;
};

}  // namespace publisher::test
