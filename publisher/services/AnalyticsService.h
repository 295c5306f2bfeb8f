// AnalyticsService: the analytics part of the analytics / remote-config / messaging SDK: its
// dependency check and events by name, with or without typed parameters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace publisher {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class AnalyticsService {
public:
    // The service's own name; remote configuration keeps a key of that name to mark test groups.
    static constexpr const char* kName = "analytics";
    // The standard ad-impression event and its parameters.
    static constexpr const char* kEventAdImpression = "ad_impression";
    static constexpr const char* kParameterAdPlatform = "ad_platform";
    static constexpr const char* kParameterAdUnitName = "ad_unit_name";
    static constexpr const char* kParameterAdFormat = "ad_format";
    static constexpr const char* kParameterAdSource = "ad_source";
    static constexpr const char* kParameterCurrency = "currency";
    static constexpr const char* kParameterValue = "value";

    virtual ~AnalyticsService() = default;

    // Checks (and where it can, repairs) what the SDK needs on the device. May block; safe to
    // call from any thread.
    virtual DependencyStatus CheckAndFixDependencies() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace publisher
