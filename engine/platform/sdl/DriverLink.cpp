// DriverLink: poll-and-read on the reader thread, answers on the main thread.
#include "engine/platform/sdl/DriverLink.h"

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

// The reader thread runs Read, which cuts incoming bytes into lines with Take and posts each one;
// the posted closures run Answer on the main thread, where the reply is written. Each closure
// holds a reference to Shared, so it can outlive the link. `line` and `tooLong` belong to the
// reader alone and `open` to the main thread, so the link has to be destroyed there. The output
// stream must live as long as the link.
DriverLink::DriverLink(int inputFd, std::ostream& out, std::function<void()> wake)
    : fd(inputFd), wake(std::move(wake)), shared(std::make_shared<Shared>()) {
    shared->out = &out;
    reader = std::thread([this] { Read(); });
}

DriverLink::~DriverLink() {
    stopping = true;
    // Joining first ends the reader's use of `this`. On a silent input it takes up to
    // kStopCheckMs.
    reader.join();
    shared->open = false;
}

void DriverLink::Read() {
    char buffer[4096];
    while (!stopping) {
        pollfd watched{fd, POLLIN, 0};
        // The timeout lets the loop see `stopping`; a plain blocking read could hold up the
        // destructor's join forever.
        const int ready = poll(&watched, 1, kStopCheckMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        // A failed poll becomes -1 and so ends the input just as a failed read or end of file
        // does.
        const ssize_t count = ready > 0 ? read(fd, buffer, sizeof buffer) : -1;
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (!line.empty() || tooLong) PostLine();  // a last line without its newline
            PostEnd();
            return;
        }
        Take(buffer, static_cast<std::size_t>(count));
    }
}

void DriverLink::Take(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] == '\n') {
            PostLine();
            continue;
        }
        // Excess bytes are dropped, so memory stays bounded; a line of exactly kMaxLineBytes still
        // passes.
        if (line.size() < Driver::kMaxLineBytes)
            line.push_back(bytes[i]);
        else
            tooLong = true;
    }
}

void DriverLink::PostLine() {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    MainThread::Post([shared = shared, text = std::move(line), refused = tooLong] { Answer(*shared, text, refused); });
    // A moved-from string has unspecified content, so it is emptied before the next line.
    line.clear();
    tooLong = false;
    if (wake) wake();
}

void DriverLink::PostEnd() {
    MainThread::Post([shared = shared] {
        if (!shared->open || !Application::HasCurrent()) return;
        Log::Info("Driver: input closed, quitting");
        Application::Current().Quit();
    });
    if (wake) wake();
}

void DriverLink::Answer(Shared& shared, const std::string& line, bool tooLong) {
    if (!shared.open || !Application::HasCurrent()) return;
    Application& app = Application::Current();
    // Requests queued behind a quit are not answered, as a blocking driver would not read them.
    if (app.QuitRequested()) return;
    const Driver::Reply reply =
        tooLong ? Driver::Error("line longer than " + std::to_string(Driver::kMaxLineBytes) + " bytes")
                : Driver::Current().Handle(line);
    std::ostream& out = *shared.out;
    out << Driver::Serialize(reply) << '\n' << std::flush;
    if (out) return;
    Log::Warning("Driver: output closed, quitting");
    app.Quit();
}

}  // namespace engine
