// NullOpenUrlBackend: a process-wide record in place of a browser.
#include "engine/platform/NullOpenUrlBackend.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<std::string>& NullOpenUrlBackend::opened() {
    static std::vector<std::string> urls;
    return urls;
}

// Logged, so that a scripted run sees which page a tap would have opened; the URL has passed
// OpenUrl's check, so it is printable.
bool NullOpenUrlBackend::Open(const std::string& url) {
    Log::Info("OpenUrl: [" + url + "] not opened, this run has no browser");
    opened().push_back(url);
    return true;
}

std::vector<std::string> NullOpenUrlBackend::Opened() { return opened(); }

void NullOpenUrlBackend::ClearOpened() { opened().clear(); }

}  // namespace engine
