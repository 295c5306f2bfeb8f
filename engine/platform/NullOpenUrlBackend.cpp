// NullOpenUrlBackend: a process-wide record in place of a browser.
#include "engine/platform/NullOpenUrlBackend.h"

namespace engine {

std::vector<std::string>& NullOpenUrlBackend::opened() {
    static std::vector<std::string> urls;
    return urls;
}

bool NullOpenUrlBackend::Open(const std::string& url) {
    opened().push_back(url);
    return true;
}

std::vector<std::string> NullOpenUrlBackend::Opened() { return opened(); }

void NullOpenUrlBackend::ClearOpened() { opened().clear(); }

}  // namespace engine
