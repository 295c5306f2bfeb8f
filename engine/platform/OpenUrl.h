// OpenUrl: opens a web page in the system's browser, for http and https URLs only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/OpenUrlBackend.h"

namespace engine {

class OpenUrl {
public:
    // Refuses (and logs) anything that is not a plain http:// or https:// URL.
    static bool Open(std::string_view url);
    // http:// or https:// with a host, printable ASCII only: no spaces, no control characters.
    static bool IsAcceptable(std::string_view url);
    // Null restores the default, XdgOpenBackend; tests and headless runs pick NullOpenUrlBackend.
    static void SetBackend(std::unique_ptr<OpenUrlBackend> backend);

private:
    static std::unique_ptr<OpenUrlBackend>& backend();
};

}  // namespace engine
