// LibnotifyLibrary: libnotify, opened on the first notice instead of being linked, so that runs
// that never notify (headless, driven, tests) never load it nor the GLib it brings. Show is
// synchronous: it talks to the desktop's notification daemon over D-Bus (LibnotifyNotifier calls
// it off the frame loop). A missing library, or no daemon to take a notice, is said once in the
// log; the game carries on without notices.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Notice.h"

namespace engine {

class LibnotifyLibrary {
public:
    static constexpr const char* kFile = "libnotify.so.4";

    // `appName` is what the desktop shows the notices as coming from; `file` is opened on the
    // first Show.
    explicit LibnotifyLibrary(std::string appName, std::string file = kFile);
    ~LibnotifyLibrary();
    LibnotifyLibrary(const LibnotifyLibrary&) = delete;
    LibnotifyLibrary& operator=(const LibnotifyLibrary&) = delete;

    // True when the daemon took `notice`. A library that cannot be opened is not tried again; a
    // daemon that refused is asked again with the next notice, since one may start later.
    bool Show(const Notice& notice);

private:
    struct Functions;

    bool Open();
    void ReportOnce(const std::string& problem);

    std::string appName;
    std::string file;
    std::unique_ptr<Functions> functions;  // set once the library is open and initialised
    bool openTried = false;
    bool reported = false;
};

}  // namespace engine
