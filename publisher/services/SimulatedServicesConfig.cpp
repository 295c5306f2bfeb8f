// SimulatedServicesConfig: a strict reader. A test that misspells a field would otherwise run
// against the settings' answers and pass or fail for the wrong reason, so anything unknown is
// refused, and every refusal names the field by its path in the file.
#include "publisher/services/SimulatedServicesConfig.h"

#include <cmath>
#include <initializer_list>

#include "engine/io/JsonFile.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

namespace {

using nlohmann::json;

// Turns a JSON document into a typed configuration or a single error text. Read parses the file
// and hands the result to FromJson, which checks the top level and passes the sections on to their
// readers; these fill one local config object by reference. The first problem ends the reading and
// the partly filled object is dropped, so a caller gets a whole configuration or nothing. Fields
// left out keep the struct's defaults. The order of both tables below matters, since an index into
// them also picks the slot in ads or the FetchOutcome value.
constexpr const char* kFormats[] = {"interstitial", "rewarded", "banner"};
constexpr const char* kOutcomes[] = {"success", "failure", "throttled", "cancelled"};

// Refuses anything but an object whose fields are all among `known`.
bool IsObjectOf(const json& value, const std::string& where, std::initializer_list<const char*> known,
                std::string& error) {
    if (!value.is_object()) {
        error = where + " must be an object";
        return false;
    }
    for (const auto& [key, field] : value.items()) {
        bool listed = false;
        for (const char* name : known) listed = listed || key == name;
        if (listed) continue;
        error = where + " has no field '" + key + "'";
        return false;
    }
    return true;
}

// With an empty `where` the name stands alone, so no path begins with a dot; "ads.banner" and
// "failLoads" give "ads.banner.failLoads".
std::string Join(const std::string& where, const char* name) { return where.empty() ? name : where + "." + name; }

bool ReadFailures(const json& format, const std::string& where, const char* name, int& out, std::string& error) {
    if (!format.contains(name)) return true;
    const json& value = format[name];
    // Anything but a number becomes -1, so the range test below refuses it along with real
    // negatives. Reading a double lets 2.5 be seen and refused, where reading an int would cut it
    // to 2; 3.0 passes as 3.
    const double number = value.is_number() ? value.get<double>() : -1.0;
    if (number < 0 || number > SimulatedServicesConfig::kMaxFailures || number != std::floor(number)) {
        error = Join(where, name) + " must be a whole number from 0 to " + std::to_string(SimulatedServicesConfig::kMaxFailures);
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool ReadErrorCode(const json& format, const std::string& where, const char* name, AdErrorCode& out, std::string& error) {
    if (!format.contains(name)) return true;
    const json& value = format[name];
    // A value that isn't a string skips the lookup, because get<std::string>() would throw on it;
    // it ends in the same refusal as an unknown name.
    const std::optional<AdErrorCode> code = value.is_string() ? AdErrorCodeNamed(value.get<std::string>()) : std::nullopt;
    if (!code) {
        error = Join(where, name) + " must name an ad error code, such as \"NoFill\" or \"NetworkTimeout\"";
        return false;
    }
    out = *code;
    return true;
}

// Objects and arrays fail this test, which keeps the remote values one level deep.
bool IsScalar(const json& value) { return value.is_string() || value.is_number() || value.is_boolean() || value.is_null(); }

}  // namespace

std::optional<SimulatedServicesConfig> SimulatedServicesConfig::Read(const std::filesystem::path& file, std::string& error) {
    const std::optional<json> parsed = engine::JsonFile::ReadJson(file, &error);
    if (!parsed) return std::nullopt;
    std::optional<SimulatedServicesConfig> config = FromJson(*parsed, error);
    if (config) return config;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
    std::string named(1, '[');
    named += file.string();
    named += "] ";
    error = named + error;
    return config;
}

std::optional<SimulatedServicesConfig> SimulatedServicesConfig::FromJson(const json& source, std::string& error) {
    SimulatedServicesConfig config;
    if (!IsObjectOf(source, "the configuration", {"ads", "remoteConfig", "settings"}, error)) return std::nullopt;
    // `source` is const, and operator[] on a const json must not be given a missing key, hence the
    // contains test before each access.
    if (source.contains("ads") && !ReadAds(source["ads"], config, error)) return std::nullopt;
    if (source.contains("remoteConfig") && !ReadRemoteConfig(source["remoteConfig"], config, error)) return std::nullopt;
    if (source.contains("settings")) {
        if (const std::string problem = PeloraSDKSettings::OverridesProblem(source["settings"]); !problem.empty()) {
            error = "settings " + problem;
            return std::nullopt;
        }
        // Kept as JSON and not applied here; without this section the member stays an empty
        // object.
        config.settings = source["settings"];
    }
    return config;
}

bool SimulatedServicesConfig::ReadAds(const json& ads, SimulatedServicesConfig& config, std::string& error) {
    if (!IsObjectOf(ads, "ads", {kFormats[0], kFormats[1], kFormats[2]}, error)) return false;
    // Slot i of config.ads belongs to kFormats[i]: "banner" is index 2 and fills ads[2].
    for (std::size_t i = 0; i < config.ads.size(); ++i)
        if (ads.contains(kFormats[i]) &&
            !ReadAdFormat(ads[kFormats[i]], std::string("ads.") + kFormats[i], config.ads[i], error))
            return false;
    return true;
}

bool SimulatedServicesConfig::ReadAdFormat(const json& format, const std::string& where, AdFormat& out, std::string& error) {
    if (!IsObjectOf(format, where, {"fill", "failLoads", "loadError", "failDisplays", "displayError"}, error)) return false;
    if (format.contains("fill")) {
        const json& fill = format["fill"];
        // Written as the negation of the accepted range, so a NaN, for which both comparisons are
        // false, is refused too. Both ends, 0 and 1, are accepted.
        if (!fill.is_number() || !(fill.get<double>() >= 0.0 && fill.get<double>() <= 1.0)) {
            error = where + ".fill must be a number from 0 to 1";
            return false;
        }
        out.fill = fill.get<double>();
    }
    return ReadFailures(format, where, "failLoads", out.failLoads, error) &&
           ReadErrorCode(format, where, "loadError", out.loadError, error) &&
           ReadFailures(format, where, "failDisplays", out.failDisplays, error) &&
           ReadErrorCode(format, where, "displayError", out.displayError, error);
}

bool SimulatedServicesConfig::ReadRemoteConfig(const json& remote, SimulatedServicesConfig& config, std::string& error) {
    if (!IsObjectOf(remote, "remoteConfig", {"outcome", "values"}, error)) return false;
    if (remote.contains("outcome")) {
        const json& outcome = remote["outcome"];
        // The index of the match is cast to FetchOutcome, so "throttled" at 2 becomes
        // FetchOutcome::Throttled. A value that isn't a string never enters the loop and leaves
        // fetchOutcome empty, which the check below refuses.
        for (int i = 0; i < 4 && outcome.is_string(); ++i)
            if (outcome.get<std::string>() == kOutcomes[i]) config.fetchOutcome = static_cast<FetchOutcome>(i);
        if (!config.fetchOutcome) {
            error = "remoteConfig.outcome must be \"success\", \"failure\", \"throttled\" or \"cancelled\"";
            return false;
        }
    }
    if (!remote.contains("values")) return true;
    const json& values = remote["values"];
    if (!values.is_object()) {
        error = "remoteConfig.values must be an object of keys to values";
        return false;
    }
    for (const auto& [key, value] : values.items()) {
        if (IsScalar(value)) continue;
        error = "remoteConfig.values." + key + " must be a string, a number, true, false or null";
        return false;
    }
    // Stored once every value has passed. An empty object is stored as well, and differs from
    // leaving `values` out: the optional then holds something.
    config.remoteValues = values;
    return true;
}

}  // namespace publisher
