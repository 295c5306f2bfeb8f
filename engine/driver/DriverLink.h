// DriverLink: the automation interface beside a window. A reader thread takes request lines
// from a file descriptor (standard input) and hands them to the main thread through
// MainThread::Post, where they are answered one after another through the Driver and each reply
// line is written. A request that runs frames drains posted work inside them; lines that arrive
// meanwhile wait for it to finish, so replies always come in the order of the requests. The end
// of the input quits the app, as a failed reply write does. Lines longer than
// Driver::kMaxLineBytes are refused unread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class DriverLink {
public:
    // How often the reader looks up from a silent input to see whether it should stop.
    static constexpr int kStopCheckMs = 50;

    // `wake` runs on the reader thread after each hand-over, to rouse a loop waiting for events.
    DriverLink(int inputFd, std::ostream& out, std::function<void()> wake);
    // Stops and joins the reader; lines not answered yet are dropped.
    ~DriverLink();
    DriverLink(const DriverLink&) = delete;
    DriverLink& operator=(const DriverLink&) = delete;

private:
    struct Request {
        std::string line{};
        bool tooLong = false;
        bool end = false;  // the input closed
    };
    // What posted work reaches: it may run after the link is gone, so it holds this, not the link.
    struct Shared {
        std::mutex mutex;
        std::deque<Request> requests;
        std::ostream* out = nullptr;
        bool open = true;       // main thread only, as the rest below
        bool answering = false;
    };

    void Read();
    // Adds `bytes` to the line being read, handing over each line it completes.
    void Take(const char* bytes, std::size_t count);
    void HandOver(Request request);
    static void AnswerWaiting(Shared& shared);
    // False when the app quits with it.
    static bool Answer(Shared& shared, const Request& request);

    int fd;
    std::function<void()> wake;
    std::shared_ptr<Shared> shared;
    Request reading;
    std::atomic<bool> stopping{false};
    std::thread reader;
};

}  // namespace engine
