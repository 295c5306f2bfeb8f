// RegionIdentifier: finds the user's country for the consent question: an HTTPS GET of "/country/"
// on the country service's host (from the settings, or the one the app was started with), whose
// answer is the bare two-letter code; when that fails, the system region from the locale.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "publisher/consent/Country.h"

namespace publisher {

class RegionIdentifier : public engine::Component {
public:
    static constexpr const char* kCountryPath = "/country/";

    // The detected country; empty until a detection has run.
    static inline Country region;
    // When set (the app's --country-host), used instead of the settings' host.
    static inline std::string hostOverride;

    float timeoutSeconds = 5.0f;  // for the whole lookup, connection included

    void SetCurrentRegion(std::function<void()> OnComplete);
    // Calls successCallback with the country the service names, or failCallback with the reason
    // (empty for an empty answer), then OnComplete.
    engine::Routine DetermineCountryByIP(std::function<void(Country)> successCallback,
                                         std::function<void(std::string)> failCallback, std::function<void()> OnComplete);
    // The detected country, else the system region.
    static Country GetCurrentRegion();
    static Country SystemRegion();

    // The lookup address for a host ("name" or "name:port"): https, except on a loopback host where
    // no certificate can be had; empty when the host is not a plain host name.
    static std::string LookupUrl(const std::string& host);

private:
    std::string Host() const;
};

}  // namespace publisher
