// RemoteConfigService: the remote-configuration part of the analytics SDK: defaults, fetch,
// activation, typed values and what the last fetch did. Defaults may be registered from any
// thread; everything else belongs to the frame loop's thread, where the answers arrive too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"
#include "publisher/services/ConfigValue.h"

namespace publisher {

using RemoteConfigDefault = std::variant<bool, std::int64_t, float, double, std::string>;
using RemoteConfigDefaults = std::vector<std::pair<std::string, RemoteConfigDefault>>;

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };  // Invalid: no failure recorded

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::Clock::TimePoint fetchTime{};          // of the last successful fetch
    engine::Clock::TimePoint throttledEndTime{};   // until when fetches are refused
};

// How a fetch ended: completed (also when it failed or was cancelled), faulted, or cancelled.
struct FetchTask {
    bool isCompleted = false;
    bool isFaulted = false;
    bool isCanceled = false;
    std::string error;
};

class RemoteConfigService {
public:
    using OnFetched = std::function<void(const FetchTask&)>;
    using OnActivated = std::function<void(bool changed)>;

    virtual ~RemoteConfigService() = default;

    // Replaces the defaults, keeping their order for the record.
    virtual void SetDefaults(const RemoteConfigDefaults& defaults) = 0;
    // Fetches unless a fetch younger than cacheExpirationSeconds is at hand.
    virtual void FetchAsync(double cacheExpirationSeconds, OnFetched done) = 0;
    // Makes the last fetched values the active ones.
    virtual void ActivateAsync(OnActivated done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace publisher
