// HttpUrl: the parts of an http(s) URL that a request checks and names in its errors, read the
// same way on every platform before any transport sees the URL.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct HttpUrl {
    std::string scheme;  // lower case: "http" or "https"
    std::string host;    // as written; an IPv6 address keeps its brackets
    std::string port;    // the scheme's default when the URL names none

    // The URL's parts, or nothing with `error` set to one line naming what is wrong.
    static std::optional<HttpUrl> Parse(const std::string& url, std::string& error);
    std::string HostAndPort() const { return host + ":" + port; }
};

}  // namespace engine
