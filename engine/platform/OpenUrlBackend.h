// OpenUrlBackend: how a checked URL reaches the system's browser.
#pragma once

#include <memory>
#include <string>

namespace engine {

class OpenUrlBackend {
public:
    virtual ~OpenUrlBackend() = default;
    // The platform's own way to a browser, OpenUrl's default: xdg-open on the desktop
    // (XdgOpenBackend), a new tab in a page (engine/platform/web/BrowserTabBackend).
    static std::unique_ptr<OpenUrlBackend> System();
    // Gets only URLs OpenUrl accepted; true when the hand-over started.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
