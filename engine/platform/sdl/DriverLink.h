// DriverLink: the automation interface beside a window. A reader thread takes request lines
// from a file descriptor (standard input) and posts each to the main thread, where the frame loop
// answers it through the Driver and writes the reply line. The end of the input quits the app, as
// a failed reply write does. Lines longer than Driver::kMaxLineBytes are refused unread.
#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class DriverLink {
public:
    // How often the reader looks up from a silent input to see whether it should stop.
    static constexpr int kStopCheckMs = 50;

    // `wake` runs on the reader thread after each post, to rouse a loop waiting for events.
    DriverLink(int inputFd, std::ostream& out, std::function<void()> wake);
    // Stops and joins the reader; work it posted and that has not run yet answers nothing.
    ~DriverLink();
    DriverLink(const DriverLink&) = delete;
    DriverLink& operator=(const DriverLink&) = delete;

private:
    // What posted work reaches: it may run after the link is gone, so it holds this, not the link.
    struct Shared {
        std::ostream* out = nullptr;
        bool open = true;  // main thread only
    };

    void Read();
    // Adds `bytes` to the line being read, posting each line it completes.
    void Take(const char* bytes, std::size_t count);
    void PostLine();
    void PostEnd();
    static void Answer(Shared& shared, const std::string& line, bool tooLong);

    int fd;
    std::function<void()> wake;
    std::shared_ptr<Shared> shared;
    std::string line;
    bool tooLong = false;
    std::atomic<bool> stopping{false};
    std::thread reader;
};

}  // namespace engine
