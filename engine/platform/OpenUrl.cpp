// OpenUrl: the URL check in front of whichever backend opens pages.
#include "engine/platform/OpenUrl.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Printable ASCII rules out every control character and every kind of space, also the
// Unicode ones; other characters must come percent-encoded.
bool IsPrintableAscii(std::string_view text) {
    for (char c : text)
        if (c <= ' ' || c > '~') return false;
    return true;
}

std::string_view AfterScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme)) return url.substr(scheme.size());
    return {};
}

// For the log line: a refused URL may hold anything, so it is cut short and bytes outside
// printable ASCII are shown escaped.
std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::size_t kMaxShown = 200;
    std::string shown;
    if (text.size() > kMaxShown) return Printable(text.substr(0, kMaxShown)) + "...";
    for (unsigned char c : text) {
        if (c >= ' ' && c <= '~') {
            shown += static_cast<char>(c);
            continue;
        }
        shown += "\\x";
        shown += kHex[c >> 4];
        shown += kHex[c & 0xF];
    }
    return shown;
}
}  // namespace

std::unique_ptr<OpenUrlBackend>& OpenUrl::backend() {
    static std::unique_ptr<OpenUrlBackend> current = OpenUrlBackend::System();
    return current;
}

bool OpenUrl::IsAcceptable(std::string_view url) {
    std::string_view rest = AfterScheme(url);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && IsPrintableAscii(url);
}

bool OpenUrl::Open(std::string_view url) {
    if (!IsAcceptable(url)) {
        Log::Warning("OpenUrl: refused [" + Printable(url) + "], only http:// and https:// URLs open");
        return false;
    }
    return backend()->Open(std::string(url));
}

void OpenUrl::SetBackend(std::unique_ptr<OpenUrlBackend> replacement) {
    backend() = replacement ? std::move(replacement) : OpenUrlBackend::System();
}

}  // namespace engine
