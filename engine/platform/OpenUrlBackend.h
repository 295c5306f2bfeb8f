// OpenUrlBackend: how a checked URL reaches the system's browser.
#pragma once

#include <string>

namespace engine {

class OpenUrlBackend {
public:
    virtual ~OpenUrlBackend() = default;
    // Gets only URLs OpenUrl accepted; true when the hand-over started.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
