// FetchTransport: a page's HttpTransport on emscripten_fetch, the browser's fetch. The browser
// follows redirects, keeps to http(s), sets the user agent and knows one time-out, the total one;
// it says little about a failure: no status is a refused or unreachable host, unless the time ran
// out first.
#pragma once

#include <vector>

#include "engine/io/HttpTransport.h"

namespace engine {

class FetchTransport : public HttpTransport {
public:
    // The browser's fetch is always there.
    bool Ready() override { return true; }
    std::unique_ptr<HttpTransfer> Begin(HttpRequest& request, std::string& error) override;
    void Poll(const Finished& finished) override;
    // A page cannot block: the answers come between frames.
    bool Wait(int) override { return false; }

private:
    class Transfer;

    std::vector<Transfer*> running;  // in start order; each leaves the list when destroyed
};

}  // namespace engine
