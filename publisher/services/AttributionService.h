// AttributionService: the attribution SDK: start with a config, deep links, events with a token
// and string callback parameters, ad revenue records and the install's attribution.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace publisher {

using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
};

struct AttributionEvent {
    std::string eventToken;
    CallbackParameters callbackParameters;

    void AddCallbackParameter(std::string key, std::string value) { callbackParameters.emplace_back(std::move(key), std::move(value)); }
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
    CallbackParameters callbackParameters;

    void AddCallbackParameter(std::string key, std::string value) { callbackParameters.emplace_back(std::move(key), std::move(value)); }
};

struct Attribution {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

class AttributionService {
public:
    // The ad revenue source that names the ad-mediation SDK.
    static constexpr const char* kAdRevenueSourceMediation = "ad_mediation_sdk";

    virtual ~AttributionService() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    // Whether a start succeeded; events sent before that are dropped.
    virtual bool IsStarted() const = 0;
    virtual void AppWillOpenUrl(const std::string& url) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    // Nothing until the service has started and learnt where the install came from.
    virtual std::optional<Attribution> GetAttribution() const = 0;
};

}  // namespace publisher
