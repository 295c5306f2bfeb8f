// RegionIdentifier: the lookup runs as a routine on this component, awaiting the engine's HTTP
// client; the answer is trimmed and checked against the known country codes.
#include "publisher/consent/RegionIdentifier.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/platform/SystemRegion.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/consent/CountryNames.h"

namespace publisher {

namespace {
// Finds a country by asking a web host, and falls back to the system's region when that fails.
// SetCurrentRegion starts DetermineCountryByIP as a routine, which takes its host from Host, has
// LookupUrl build the address, waits for the answer and reports through one of two callbacks. Both
// store their result in the static region, which every instance shares. GetCurrentRegion can be
// called before a lookup has ended, but gives the system's region as long as nothing is stored.
constexpr std::size_t kMaxAnswerBytes = 256;
// Counts bytes read, not characters written: an escaped byte takes four characters, so 24 bytes
// can show as 96 before the dots.
constexpr std::size_t kMaxShownAnswer = 24;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsSpace(text[first])) ++first;
    while (last > first && IsSpace(text[last - 1])) --last;
    // Text of nothing but spaces gives an empty string, as first has then run up to last.
    return text.substr(first, last - first);
}

// An answer from the network goes into the log cut short and with anything unprintable escaped.
std::string Printable(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < kMaxShownAnswer; ++i) {
        // Unsigned, as a negative char would give an index outside kHex. Byte 0xE9 comes out as
        // E9: the shift gives 14, the mask 9.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= ' ' && c <= '~') {
            shown += static_cast<char>(c);
            continue;
        }
        shown += "\\x";
        shown += kHex[c >> 4];
        shown += kHex[c & 0xF];
    }
    return text.size() > kMaxShownAnswer ? shown + "..." : shown;
}

// Slash, @, ? and # are left out, so a host cannot bring a path, user part or query of its own
// into the address.
bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

// 127.x.x.x written as digits, localhost or [::1]; a name that merely starts with "127." is not.
bool IsLoopback(const std::string& host) {
    const std::string name = host.starts_with("[") ? host.substr(0, host.find(']') + 1) : host.substr(0, host.find(':'));
    if (name == "localhost" || name == "[::1]") return true;
    if (!name.starts_with("127.")) return false;
    int dots = 0;
    for (char c : name) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}
}  // namespace

std::string RegionIdentifier::LookupUrl(const std::string& host) {
    if (host.empty()) return {};
    for (char c : host)
        if (!IsHostCharacter(c)) return {};
    return (IsLoopback(host) ? "http://" : "https://") + host + kCountryPath;
}

std::string RegionIdentifier::Host() const {
    if (!hostOverride.empty()) return hostOverride;
    return PeloraSDKSettings::LoadOrOff()->countryServiceHost;
}

Country RegionIdentifier::SystemRegion() {
    const std::string code = engine::SystemRegion::CountryCode();
    return code.empty() ? Country{} : CountryNames::Named(code);
}

// The system region is returned without being stored, so a lookup that ends later still decides.
Country RegionIdentifier::GetCurrentRegion() { return region.Empty() ? SystemRegion() : region; }

void RegionIdentifier::SetCurrentRegion(std::function<void()> OnComplete) {
    auto success = [](Country country) {
        region = std::move(country);
        engine::Log::Warning("Fetched IP's country");
    };
    auto fail = [](const std::string& error) {
        if (!error.empty()) engine::Log::Warning("RegionIdentifier: " + error);
        // Stored like a fetched country, so region alone does not tell which of the two it came
        // from.
        region = SystemRegion();
        engine::Log::Warning("Couldn't fetch the country IP, using system region");
    };
    StartCoroutine(DetermineCountryByIP(success, fail, std::move(OnComplete)), "DetermineCountryByIP");
}

// The callbacks are taken by value so that they live in the routine's frame across the wait, after
// the caller has returned.
engine::Routine RegionIdentifier::DetermineCountryByIP(std::function<void(Country)> successCallback,
                                                       std::function<void(std::string)> failCallback,
                                                       std::function<void()> OnComplete) {
    const std::string host = Host();
    const std::string url = LookupUrl(host);
    if (url.empty()) {
        failCallback(host.empty() ? "no country service host is set" : "the country service host [" + Printable(host) + "] is not a host name");
    } else {
        engine::HttpOptions options;
        options.connectTimeoutSeconds = timeoutSeconds;
        options.totalTimeoutSeconds = timeoutSeconds;
        options.maxBodyBytes = kMaxAnswerBytes;
        const std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::Main().Get(url, options);
        co_await engine::HttpClient::UntilDone(request);
        const engine::HttpResponse& response = request->Response();
        const std::string answer = Trimmed(response.body);
        if (!response.ok) {
            failCallback("country lookup failed: " + response.error);
        } else if (answer.empty()) {
            // The empty reason only spares the handler's first log line; the fallback still runs.
            failCallback("");
        } else if (auto country = CountryNames::FromCode(answer); country && answer.size() == 2) {
            successCallback(std::move(*country));
        } else {
            failCallback("the country service answered [" + Printable(answer) + "], which is not a known country code");
        }
    }
    // Reached after either callback, so region is already set when SetCurrentRegion's caller hears
    // of it.
    if (OnComplete) OnComplete();
}

}  // namespace publisher
