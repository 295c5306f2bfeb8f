// BrowserTabBackend: opens a URL in a new tab of the page's browser. OpenUrl has checked that it
// is http(s); the new page gets no handle on the game's (noopener).
#pragma once

#include <string>

#include "engine/platform/OpenUrlBackend.h"

namespace engine {

class BrowserTabBackend : public OpenUrlBackend {
public:
    // False when the browser refused the tab (a blocked pop-up).
    bool Open(const std::string& url) override;
};

}  // namespace engine
