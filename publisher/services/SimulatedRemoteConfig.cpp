// SimulatedRemoteConfig: the fetch state machine (idle, fetching from a URL or an asset, answered)
// and the three value layers. Callers always hear back at a later tick, never inside their call.
#include "publisher/services/SimulatedRemoteConfig.h"

#include <charconv>
#include <chrono>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/HttpClient.h"
#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {

constexpr const char* kService = "remoteConfig";

template <class Number>
std::string ShortestText(Number value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string DefaultText(const RemoteConfigDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(v);
            else return ShortestText(v);
        },
        value);
}

// Indexed by the integer value of Outcome, so the names must stay in that enum's order, and a new
// outcome needs a name here.
const char* OutcomeName(int outcome) {
    static const char* names[] = {"fetched", "failed", "throttled", "cancelled"};
    return names[outcome];
}

}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig(ServiceScheduler& scheduler, std::shared_ptr<const PeloraSDKSettings> settings,
                                             const SimulatedServicesConfig& test)
    : scheduler(scheduler), settings(std::move(settings)), configuredOutcome(test.fetchOutcome) {
    // Once these are set, StartFetch answers from them and uses neither the URL nor the asset.
    if (test.remoteValues) configuredValues = ValuesOf(*test.remoteValues);
}

// Replaces the whole earlier list; nothing is merged. The texts are built before the lock is
// taken, so readers wait only for the swap. The record keeps each value's JSON type, while
// GetValue serves the text.
void SimulatedRemoteConfig::SetDefaults(const RemoteConfigDefaults& list) {
    nlohmann::json recorded = nlohmann::json::array();
    Values texts;
    for (const auto& [key, value] : list) {
        texts[key] = DefaultText(value);
        // Named through a reference: clang 14 cannot capture a structured binding.
        std::visit([&recorded, &name = key](const auto& v) { recorded.push_back({{"key", name}, {"value", v}}); }, value);
    }
    RecordCall(kService, "SetDefaults", {{"defaults", recorded}});
    std::lock_guard lock(mutex);
    defaults = std::move(texts);
}

SimulatedRemoteConfig::~SimulatedRemoteConfig() {
    if (request) request->Cancel();
}

void SimulatedRemoteConfig::FetchAsync(double cacheExpirationSeconds, OnFetched done) {
    RecordCall(kService, "FetchAsync", {{"cacheExpirationSeconds", cacheExpirationSeconds}});
    // A non-empty waiting list is the sign that a fetch is running. The joining caller's cache
    // time plays no part; it gets the running fetch's result.
    if (!waiting.empty()) {  // joins the fetch under way
        waiting.push_back(std::move(done));
        return;
    }
    if (auto answer = AnswerWithoutFetching(cacheExpirationSeconds)) {
        scheduler.After(0, [done = std::move(done), task = *answer] {
            if (done) done(task);
        });
        return;
    }
    {
        std::lock_guard lock(mutex);
        // Saved before the status turns to Pending, so that a cancelled fetch can put back the
        // earlier state.
        infoBeforeFetch = info;
        info.lastFetchStatus = LastFetchStatus::Pending;
    }
    // Must come before StartFetch, which may call Finish at once when there is no source; Finish
    // answers only those already in the list. An empty callback is added too, since the list marks
    // the fetch as running.
    waiting.push_back(std::move(done));
    StartFetch();
}

// Returns the finished answer, or nothing when a real fetch is needed. Throttling is checked
// first, so it wins even over young values. With a cache time of 3600, values fetched 600 seconds
// ago are reused and those from 7200 seconds ago are not; a time of 0 always fetches.
std::optional<FetchTask> SimulatedRemoteConfig::AnswerWithoutFetching(double cacheExpirationSeconds) {
    const auto now = engine::Clock::Now();
    FetchTask task;
    task.isCompleted = true;
    std::lock_guard lock(mutex);
    if (now < info.throttledEndTime) {
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = FetchFailureReason::Throttled;
        task.isFaulted = true;
        task.error = "throttled";
        return task;
    }
    // Only a last status of Success counts, so after a failed or throttled attempt even recent
    // values are fetched again.
    const bool young = cacheExpirationSeconds > 0 && info.lastFetchStatus == LastFetchStatus::Success &&
                       now - info.fetchTime < std::chrono::duration<double>(cacheExpirationSeconds);
    if (young) return task;
    return std::nullopt;
}

void SimulatedRemoteConfig::StartFetch() {
    using FetchOutcome = SimulatedServicesConfig::FetchOutcome;
    const FetchOutcome outcome = configuredOutcome.value_or(FetchOutcome::Success);
    // AnswerAsConfigured reads configuredValues for a Success, and this condition ensures they are
    // there. A configured Success without values goes on to the URL, then the asset.
    if (outcome != FetchOutcome::Success || configuredValues) return AnswerAsConfigured(outcome);
    if (!settings->remoteConfigUrl.empty()) return FetchFromUrl(settings->remoteConfigUrl);
    if (!settings->remoteConfigAsset.empty()) return FetchFromAsset(settings->remoteConfigAsset);
    Finish(Outcome::Failed, "no remote configuration URL or asset is set");
}

void SimulatedRemoteConfig::FetchFromUrl(const std::string& url) {
    request = engine::HttpClient::Main().Get(url);
    // WatchRequest returns true while the request is still out and false once it has been dealt
    // with or is gone.
    scheduler.EveryTick([this] { return WatchRequest(); });
}

void SimulatedRemoteConfig::AnswerAsConfigured(SimulatedServicesConfig::FetchOutcome outcome) {
    answerTask = scheduler.After(0, [this, outcome] {
        // Zero means that no answer is scheduled. It is cleared first because this task is already
        // running and CancelFetch has nothing left to cancel.
        answerTask = 0;
        switch (outcome) {
            case SimulatedServicesConfig::FetchOutcome::Success: return Finish(Outcome::Fetched, "", *configuredValues);
            case SimulatedServicesConfig::FetchOutcome::Failure:
                return Finish(Outcome::Failed, "the test configuration fails every fetch");
            case SimulatedServicesConfig::FetchOutcome::Throttled: return Finish(Outcome::Throttled, "throttled");
            case SimulatedServicesConfig::FetchOutcome::Cancelled: return Finish(Outcome::Cancelled, "cancelled");
        }
    });
}

void SimulatedRemoteConfig::FetchFromAsset(const std::string& path) {
    answerTask = scheduler.After(0, [this, path] {
        answerTask = 0;
        const auto text = engine::Resources::LoadTextAsset(path);
        if (!text) return Finish(Outcome::Failed, "no asset at " + path);
        std::string problem;
        auto values = ParseValues(*text, problem);
        if (!values) return Finish(Outcome::Failed, "the asset " + path + " is " + problem);
        Finish(Outcome::Fetched, "", std::move(*values));
    });
}

bool SimulatedRemoteConfig::WatchRequest() {
    if (!request) return false;
    if (!request->IsDone()) return true;
    const engine::HttpResponse response = request->Response();
    // Done after the response is taken and before Finish, because CancelFetch reads a set request
    // as one still under way.
    request.reset();
    // Cancellation and status 429 are tested before the general failure, which would otherwise
    // swallow them. The parse problem is declared in the condition and so is still in scope in the
    // last branch.
    if (response.error == "cancelled") {
        Finish(Outcome::Cancelled, response.error);
    } else if (response.status == 429) {
        Finish(Outcome::Throttled, response.error);
    } else if (!response.ok) {
        Finish(Outcome::Failed, response.error);
    } else if (std::string problem; auto values = ParseValues(response.body, problem)) {
        Finish(Outcome::Fetched, "", std::move(*values));
    } else {
        Finish(Outcome::Failed, "the answer is " + problem);
    }
    return false;
}

void SimulatedRemoteConfig::CancelFetch() {
    if (waiting.empty()) return;
    if (request) {
        request->Cancel();  // heard by WatchRequest at the next tick
        return;
    }
    // The scheduled answer must go before Finish is called here, or the same fetch would finish
    // twice.
    if (answerTask) scheduler.Cancel(answerTask);
    answerTask = 0;
    Finish(Outcome::Cancelled, "cancelled");
}

// Every fetch ends here, whatever its source. The state changes under the lock; the log, the
// record and the answer follow after it is released. The values matter only for Fetched, and other
// outcomes leave the earlier fetched values alone.
void SimulatedRemoteConfig::Finish(Outcome outcome, const std::string& error, Values values) {
    const auto now = engine::Clock::Now();
    FetchTask task;
    task.isCompleted = true;
    task.error = error;
    {
        std::lock_guard lock(mutex);
        switch (outcome) {
            case Outcome::Fetched:
                fetched = std::move(values);
                // GetValue doesn't see the new values yet; ActivateAsync copies them to the active
                // layer and clears this mark.
                fetchedIsNewer = true;
                info.lastFetchStatus = LastFetchStatus::Success;
                info.lastFetchFailureReason = FetchFailureReason::Invalid;
                info.fetchTime = now;
                break;
            case Outcome::Failed:
                info.lastFetchStatus = LastFetchStatus::Failure;
                info.lastFetchFailureReason = FetchFailureReason::Error;
                task.isFaulted = true;
                break;
            case Outcome::Throttled:
                info.lastFetchStatus = LastFetchStatus::Failure;
                info.lastFetchFailureReason = FetchFailureReason::Throttled;
                // Until this time AnswerWithoutFetching turns new fetches away. The seconds are
                // converted to the clock's own duration so that the sum fits the time point.
                info.throttledEndTime = now + std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                                                  std::chrono::duration<double>(kThrottleSeconds));
                task.isFaulted = true;
                break;
            case Outcome::Cancelled:
                info = infoBeforeFetch;  // a cut-off fetch leaves no outcome behind
                task.isCanceled = true;
                break;
        }
    }
    if (outcome == Outcome::Failed) engine::Log::Warning("RemoteConfig: fetch failed: " + error);
    RecordCall(kService, "FetchResult", {{"outcome", OutcomeName(static_cast<int>(outcome))}});
    Answer(task);
}

void SimulatedRemoteConfig::Answer(FetchTask task) {
    scheduler.After(0, [callers = std::move(waiting), task] {
        for (const OnFetched& done : callers)
            if (done) done(task);
    });
    // A moved-from vector has no promised content, and an empty list is what lets the next
    // FetchAsync start afresh. A callback that fetches again therefore doesn't join the fetch just
    // answered.
    waiting.clear();
}

void SimulatedRemoteConfig::ActivateAsync(OnActivated done) {
    RecordCall(kService, "ActivateAsync");
    scheduler.After(0, [this, done = std::move(done)] {
        bool changed = false;
        {
            std::lock_guard lock(mutex);
            // True once per successful fetch, even if the values are the same as before; a second
            // activation reports false. The active layer is replaced whole, so a key missing from
            // the new values falls back to its default.
            changed = fetched && fetchedIsNewer;
            if (changed) active = *fetched;
            fetchedIsNewer = false;
        }
        RecordCall(kService, "Activated", {{"changed", changed}});
        // Called outside the lock, because the callback may well call GetValue, which locks the
        // same mutex.
        if (done) done(changed);
    });
}

// Activated values win over defaults, and an unknown key gives an empty text marked Static, so
// callers can tell it from a key set to "".
ConfigValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex);
    if (auto it = active.find(key); it != active.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults.find(key); it != defaults.end()) return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

ConfigInfo SimulatedRemoteConfig::Info() const {
    std::lock_guard lock(mutex);
    return info;
}

std::optional<SimulatedRemoteConfig::Values> SimulatedRemoteConfig::ParseValues(const std::string& body,
                                                                               std::string& problem) {
    // Checked while parsing, which keeps its own stack: writing a value back as text recurses once
    // per level, so an answer nested thousands deep would overflow the thread's stack.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t depthGuard = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                     nlohmann::json&) {
        // Once set, the flag stays set, so everything after the first value that is too deep is
        // discarded as well.
        tooDeep = tooDeep || depth > kMaxNesting;
        return !tooDeep;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value, which then
    // fails the object test below. The depth is tested before that, so the caller hears the real
    // reason.
    const nlohmann::json parsed = nlohmann::json::parse(body, depthGuard, false);
    if (tooDeep) {
        problem = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    return ValuesOf(parsed);
}

// Strings are taken as they are, because dump would put quotes around them. Null becomes an empty
// text and the rest becomes JSON text: 5 gives "5", true gives "true" and [1, 2] gives "[1,2]".
SimulatedRemoteConfig::Values SimulatedRemoteConfig::ValuesOf(const nlohmann::json& object) {
    Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_null()) values[key] = "";
        else values[key] = value.dump();
    }
    return values;
}

}  // namespace publisher
