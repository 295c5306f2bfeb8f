// PageDriver: the automation interface of a page. window.skyroutesCommand(line) hands one JSON
// line of the --driver protocol to SkyroutesCommand and gets its reply line back. The first
// command that moves time ("advance", "frames") attaches the driver: from then on the page's
// frames run only the driver's time, as a driven window does on the desktop. Until then the page
// plays on the wall clock and a script may watch it.
#pragma once

namespace engine {

class PageDriver {
public:
    static bool Attached() { return attached; }

private:
    friend const char* HandlePageCommand(const char* line);
    static bool MovesTime(const char* line);
    static inline bool attached = false;
};

// The reply to one line; valid until the next call.
const char* HandlePageCommand(const char* line);

}  // namespace engine

extern "C" const char* SkyroutesCommand(const char* line);
