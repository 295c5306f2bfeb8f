// HttpUrl: scheme://[user@]host[:port][/path][?query][#fragment], nothing looser.
#include "engine/io/HttpUrl.h"

#include <algorithm>

namespace engine {

namespace {
// Plain ASCII ranges do not depend on the locale, and they accept negative char values, for which
// the <cctype> functions are undefined.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsSchemeChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; }
// A registered name or an IPv4 address; percent-escapes are left to the transport.
bool IsHostChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%'; }
bool IsIpv6Char(char c) { return IsDigit(c) || (ToLower(c) >= 'a' && ToLower(c) <= 'f') || c == ':' || c == '.'; }

// Spaces and control characters never belong in a URL, and a line break would split the request.
bool HasForbiddenChar(const std::string& url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters. After the cast, UTF-8 bytes in a path or query pass; in a host, IsHostChar
        // still refuses them.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool ValidHost(const std::string& host) {
    // Checks the characters between the brackets, not the form of the address. "[]" is too short
    // for this branch and fails below, since a bracket is no host character.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::all_of(host.begin() + 1, host.end() - 1, IsIpv6Char);
    return !host.empty() && std::all_of(host.begin(), host.end(), IsHostChar);
}

bool ValidPort(const std::string& port) {
    // The length is limited before std::stoi runs, so the number is at most 99999 and cannot
    // overflow; 65536 then fails the range test.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return false;
    const int number = std::stoi(port);
    return number >= 1 && number <= 65535;
}
}  // namespace

std::optional<HttpUrl> HttpUrl::Parse(const std::string& url, std::string& error) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0 || !IsAlpha(url[0]) ||
        !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(schemeEnd), IsSchemeChar)) {
        error = "malformed URL: no scheme";
        return std::nullopt;
    }
    if (HasForbiddenChar(url)) {
        error = "malformed URL: holds a space or control character";
        return std::nullopt;
    }
    HttpUrl parts;
    parts.scheme = url.substr(0, schemeEnd);
    std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(), ToLower);
    if (parts.scheme != "http" && parts.scheme != "https") {
        error = "unsupported URL scheme \"" + parts.scheme + "\" (only http and https)";
        return std::nullopt;
    }
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    std::string authority = url.substr(authorityStart, authorityEnd - authorityStart);
    // The last '@' ends the user part, so "a@b@host" leaves "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    const std::size_t colon = authority.rfind(':');
    // A colon with a ']' after it belongs to an IPv6 address: "[::1]" gets the default port,
    // "[::1]:8080" gets 8080. A bare "::1" splits into host ":" and port "1", and ValidHost
    // refuses that host.
    const bool hasPort = colon != std::string::npos && authority.find(']', colon) == std::string::npos;
    parts.host = hasPort ? authority.substr(0, colon) : authority;
    // "host:" gives an empty port rather than the default, and ValidPort turns it down.
    parts.port = hasPort ? authority.substr(colon + 1) : parts.scheme == "https" ? "443" : "80";
    if (parts.host.empty()) {
        error = "malformed URL: no host";
        return std::nullopt;
    }
    if (!ValidHost(parts.host)) {
        error = "malformed URL: bad host \"" + parts.host + "\"";
        return std::nullopt;
    }
    if (!ValidPort(parts.port)) {
        error = "malformed URL: bad port \"" + parts.port + "\"";
        return std::nullopt;
    }
    return parts;
}

}  // namespace engine
