// NullOpenUrlBackend: opens nothing, logs and records the URLs, for tests and headless runs.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/OpenUrlBackend.h"

namespace engine {

class NullOpenUrlBackend : public OpenUrlBackend {
public:
    bool Open(const std::string& url) override;

    // Every URL any null backend received since the last clear, oldest first.
    static std::vector<std::string> Opened();
    static void ClearOpened();

private:
    static std::vector<std::string>& opened();
};

}  // namespace engine
