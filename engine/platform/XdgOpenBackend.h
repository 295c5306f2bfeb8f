// XdgOpenBackend: hands URLs to the desktop's browser through xdg-open.
#pragma once

#include <string>

#include "engine/platform/OpenUrlBackend.h"

namespace engine {

class XdgOpenBackend : public OpenUrlBackend {
public:
    // The program is looked up on PATH; tests point it at a stand-in.
    explicit XdgOpenBackend(std::string program = "xdg-open");
    bool Open(const std::string& url) override;

private:
    std::string program;
};

}  // namespace engine
