// PageDriver: the automation interface of a page. window.skyroutesCommand(line) hands one JSON
// line of the --driver protocol to SkyroutesCommand, which passes it to the application's answer
// (FrameLoopHooks::command, set by the frame loop) and returns its reply line. The first command
// that moves time ("advance", "frames") attaches the driver: from then on the page's frames run
// only the driver's time, as a driven window does on the desktop. Until then the page plays on
// the wall clock and a script may watch it.
#pragma once

#include <functional>
#include <string>

namespace engine {

class PageDriver {
public:
    using Answer = std::function<std::string(const std::string& line)>;

    static bool Attached() { return attached; }
    // Who answers the page's lines; empty: every line gets an error reply.
    static void SetAnswer(Answer answer);

private:
    friend const char* HandlePageCommand(const char* line);
    static bool MovesTime(const std::string& line);
    static Answer& CurrentAnswer();
    static inline bool attached = false;
};

// The reply to one line; valid until the next call.
const char* HandlePageCommand(const char* line);

}  // namespace engine

extern "C" const char* SkyroutesCommand(const char* line);
