// SimulatedRemoteConfig: the in-process remote-configuration service. Values come from the URL
// in the settings (an HTTP GET answering a JSON object of key to value) or else from a shipped
// asset; a test run's configuration may fix the outcome of every fetch and the values it answers
// instead. Like the real kind it keeps defaults, fetched and active values apart, answers from its
// cache while a fetch is young enough, stays throttled for a while after the server says 429,
// and reports cancelled fetches (the transfer cut off) as cancelled.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/HttpRequest.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/services/RemoteConfigService.h"
#include "publisher/services/ServiceScheduler.h"
#include "publisher/services/SimulatedServicesConfig.h"

namespace publisher {

class SimulatedRemoteConfig : public RemoteConfigService {
public:
    static constexpr double kThrottleSeconds = 60;
    // Deeper answers are refused whole; real values are one level of texts.
    static constexpr int kMaxNesting = 64;

    SimulatedRemoteConfig(ServiceScheduler& scheduler, std::shared_ptr<const PeloraSDKSettings> settings,
                          const SimulatedServicesConfig& test);
    ~SimulatedRemoteConfig() override;

    void SetDefaults(const RemoteConfigDefaults& defaults) override;
    void FetchAsync(double cacheExpirationSeconds, OnFetched done) override;
    void ActivateAsync(OnActivated done) override;
    ConfigValue GetValue(const std::string& key) const override;
    ConfigInfo Info() const override;

    // Cuts off the fetch under way; it then ends as cancelled.
    void CancelFetch();

private:
    using Values = std::map<std::string, std::string>;
    enum class Outcome { Fetched, Failed, Throttled, Cancelled };

    // A throttled service refuses at once and a young enough fetch is answered from the cache;
    // nothing when the server has to be asked.
    std::optional<FetchTask> AnswerWithoutFetching(double cacheExpirationSeconds);
    void StartFetch();
    // The answer the test configuration fixes, at the next tick as an asset's comes.
    void AnswerAsConfigured(SimulatedServicesConfig::FetchOutcome outcome);
    void FetchFromUrl(const std::string& url);
    void FetchFromAsset(const std::string& path);
    bool WatchRequest();
    void Finish(Outcome outcome, const std::string& error, Values values = {});
    void Answer(FetchTask task);
    // The values of an answer; nothing, with `problem` saying why, when it is not an object of them.
    static std::optional<Values> ParseValues(const std::string& body, std::string& problem);
    // An object's values as texts: strings as they are, null as empty, anything else as written.
    static Values ValuesOf(const nlohmann::json& object);

    ServiceScheduler& scheduler;
    std::shared_ptr<const PeloraSDKSettings> settings;
    std::optional<SimulatedServicesConfig::FetchOutcome> configuredOutcome;
    std::optional<Values> configuredValues;

    mutable std::mutex mutex;  // defaults arrive from a worker thread
    Values defaults;
    std::optional<Values> fetched;
    Values active;
    bool fetchedIsNewer = false;
    ConfigInfo info;

    std::vector<OnFetched> waiting;  // callers of the fetch under way
    ConfigInfo infoBeforeFetch;
    std::shared_ptr<engine::HttpRequest> request;
    ServiceScheduler::TaskId answerTask = 0;  // an asset's or the configuration's answer, due at the next tick
};

}  // namespace publisher
