// SimulatedServicesConfig: how the stand-in services answer during a test run, read at launch from
// the JSON file of --services-config: per ad format the fill rate and a number of failed loads and
// displays, the remote configuration's fetch outcome and answer, and publisher settings that the
// run uses instead of the shipped ones. A run without the file answers as the settings say.
//
//   {"ads": {"interstitial": {"fill": 1, "failLoads": 3, "loadError": "NoFill", "failDisplays": 1},
//            "rewarded": {...}, "banner": {...}},
//    "remoteConfig": {"outcome": "success|failure|throttled|cancelled", "values": {"test_name": "b"}},
//    "settings": {"isIntGraceTime": false}}
//
// Every part may be left out; a field that is not known, or a value of the wrong kind or range,
// makes the whole file refused with one line naming it.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "publisher/services/AdError.h"

namespace publisher {

class SimulatedServicesConfig : public engine::Service {
public:
    // Whole numbers of failures up to this; more is a typo, not a test.
    static constexpr int kMaxFailures = 1000;

    struct AdFormat {
        std::optional<double> fill;  // share of loads that fill, 0 to 1; none: the settings' rate
        int failLoads = 0;           // the first loads of the run that fail, with loadError
        AdErrorCode loadError = AdErrorCode::NoFill;
        int failDisplays = 0;        // the first displays of the run that fail, with displayError
        AdErrorCode displayError = AdErrorCode::AdDisplayFailed;
    };
    enum class FetchOutcome { Success, Failure, Throttled, Cancelled };

    // Interstitial, rewarded, banner, in the order of AdKind.
    std::array<AdFormat, 3> ads{};
    // None: fetches answer from the settings' URL or asset.
    std::optional<FetchOutcome> fetchOutcome;
    // The object of values a successful fetch answers; none: the settings' URL or asset answers.
    std::optional<nlohmann::json> remoteValues;
    // Settings fields in place of the shipped record's (checked against the record's fields).
    nlohmann::json settings = nlohmann::json::object();

    static SimulatedServicesConfig& Current() {
        return engine::Application::Current().GetService<SimulatedServicesConfig>();
    }

    // The file's configuration, or nothing with `error` saying what is wrong with it, the file's
    // name first.
    static std::optional<SimulatedServicesConfig> Read(const std::filesystem::path& file, std::string& error);
    static std::optional<SimulatedServicesConfig> FromJson(const nlohmann::json& json, std::string& error);

private:
    static bool ReadAds(const nlohmann::json& ads, SimulatedServicesConfig& config, std::string& error);
    static bool ReadAdFormat(const nlohmann::json& format, const std::string& where, AdFormat& out, std::string& error);
    static bool ReadRemoteConfig(const nlohmann::json& remote, SimulatedServicesConfig& config, std::string& error);
};

}  // namespace publisher
