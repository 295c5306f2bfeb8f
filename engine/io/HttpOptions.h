// HttpOptions: the limits and extra headers of one HTTP GET.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct HttpOptions {
    float connectTimeoutSeconds = 5;
    float totalTimeoutSeconds = 10;
    std::size_t maxBodyBytes = 1 << 20;
    std::vector<std::string> headers;  // "Name: value", one header each
};

}  // namespace engine
