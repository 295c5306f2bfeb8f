// DriverLink: poll-and-read on the reader thread, answers in order on the main thread.
#include "engine/driver/DriverLink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/driver/Driver.h"

namespace engine {

// Turns bytes from a file descriptor into request lines on a reader thread and answers them on the
// main thread. Read polls and reads, Take cuts the bytes into lines, and HandOver queues each
// request and posts a run of AnswerWaiting, which empties the queue through Answer. The threads
// share the queue, under its mutex, and the atomic stop flag. The reader starts last, once the
// stream pointer is set.
DriverLink::DriverLink(int inputFd, std::ostream& out, std::function<void()> wake)
    : fd(inputFd), wake(std::move(wake)), shared(std::make_shared<Shared>()) {
    shared->out = &out;
    reader = std::thread([this] { Read(); });
}

DriverLink::~DriverLink() {
    stopping = true;
    // Joined while the members Read uses still exist. Closing comes after, so posted work that
    // runs later returns before it touches the stream.
    reader.join();
    shared->open = false;
}

// --- reader thread -------------------------------------------------------------------------------

void DriverLink::Read() {
    char buffer[4096];
    while (!stopping) {
        pollfd watched{fd, POLLIN, 0};
        const int ready = poll(&watched, 1, kStopCheckMs);
        // A timeout or a signal leads back to the stop check; any other poll or read failure
        // counts as the end of the input.
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        const ssize_t count = ready > 0 ? read(fd, buffer, sizeof buffer) : -1;
        if (count < 0 && errno == EINTR) continue;
        if (count > 0) {
            Take(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (!reading.line.empty() || reading.tooLong) HandOver(std::move(reading));  // a last line without its newline
        HandOver({.end = true});
        return;
    }
}

void DriverLink::Take(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] == '\n') {
            if (!reading.line.empty() && reading.line.back() == '\r') reading.line.pop_back();
            HandOver(std::exchange(reading, {}));
        } else if (reading.line.size() < Driver::kMaxLineBytes) {
            reading.line.push_back(bytes[i]);
        } else {
            // The rest is dropped up to the newline; a line of exactly kMaxLineBytes still passes.
            reading.tooLong = true;
        }
    }
}

void DriverLink::HandOver(Request request) {
    {
        std::lock_guard lock(shared->mutex);
        shared->requests.push_back(std::move(request));
    }
    // Posted after queueing, so the work finds its request, unless an earlier run has already
    // taken it.
    MainThread::Post([shared = shared] { AnswerWaiting(*shared); });
    if (wake) wake();
}

// --- main thread ---------------------------------------------------------------------------------

void DriverLink::AnswerWaiting(Shared& shared) {
    // Inside a request's frames: that request's own loop below takes this line when it is done.
    if (shared.answering || !shared.open || !Application::HasCurrent()) return;
    shared.answering = true;
    for (;;) {
        Request request;
        {
            // Held only to take one request, so the reader can keep queueing while a long command
            // runs.
            std::lock_guard lock(shared.mutex);
            if (shared.requests.empty()) break;
            request = std::move(shared.requests.front());
            shared.requests.pop_front();
        }
        if (!Answer(shared, request)) break;
    }
    shared.answering = false;
}

bool DriverLink::Answer(Shared& shared, const Request& request) {
    Application& app = Application::Current();
    // Requests behind a quit are not answered, as a driver reading its input in turn would not read them.
    if (app.QuitRequested()) return false;
    if (request.end) {
        Log::Info("Driver: input closed, quitting");
        app.Quit();
        return false;
    }
    const Driver::Reply reply =
        request.tooLong ? Driver::Error("line longer than " + std::to_string(Driver::kMaxLineBytes) + " bytes")
                        : Driver::Current().Handle(request.line);
    std::ostream& out = *shared.out;
    // The flush makes a closed output show in the stream state tested next.
    out << Driver::Serialize(reply) << '\n' << std::flush;
    if (out) return true;
    Log::Warning("Driver: output closed, quitting");
    app.Quit();
    return false;
}

}  // namespace engine
