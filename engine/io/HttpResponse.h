// HttpResponse: the outcome of one HTTP GET as the caller sees it.
#pragma once

#include <string>

namespace engine {

struct HttpResponse {
    bool ok = false;  // the transfer succeeded and the status is 2xx
    long status = 0;  // 0 when no response arrived
    std::string body;
    std::string error;  // empty when ok; else one line naming the cause
};

}  // namespace engine
