// RemoteConfigManager: dependency check (worker thread) -> defaults -> fetch -> activation ->
// values copied -> announcement -> test report, each later step handed to the main thread.
#include "publisher/config/RemoteConfigManager.h"

#include <ctime>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "publisher/WhileAlive.h"
#include "publisher/config/LocaleNumber.h"
#include "publisher/config/RemoteConfigValues.h"
#include "publisher/services/PublisherServices.h"

namespace publisher {

namespace {

// Local date and time, the way the fetch log lines show a moment.
std::string FormatTime(engine::Clock::TimePoint point) {
    const std::tm local = engine::Clock::ToLocal(point);
    // The pattern gives 19 characters for a four-digit year, such as "2024-03-09 07:05:00", plus
    // the closing zero, so 32 bytes leave room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The worker captures a raw this and reads the settings, so the component waits here until the
// check has returned and only then lets its members go. A std::thread destroyed while joinable
// would also end the program. Without a started thread there is nothing to join.
RemoteConfigManager::~RemoteConfigManager() {
    if (dependencyCheck.joinable()) dependencyCheck.join();
}

void RemoteConfigManager::Start() {
    // The settings must be in place before Initialize, because the worker builds the default table
    // from them.
    settings = PeloraSDKSettings::LoadOrOff();
    if (settings->Analytics) Initialize();
    else engine::Destroy(this);  // at the end of the frame: the subscriptions below still happen once
    // Messaging has its own switch: with analytics off and messaging on, the component still
    // subscribes. Both handlers are static, so they do not depend on the component staying around.
    if (settings->isCloudMessagingEnabled) Subscribe();
    OnRemoteConfigValuesReceived.Add(WhileAlive(this, &RemoteConfigManager::OnValuesReceived));
}

void RemoteConfigManager::Subscribe() {
    MessagingService& messaging = PublisherServices::Current().Messaging();
    messaging.AddTokenReceived(&RemoteConfigManager::OnTokenReceived);
    messaging.AddMessageReceived(&RemoteConfigManager::OnMessageReceived);
    messaging.SubscribeToTopic(kMessagingTopic);
}

void RemoteConfigManager::Initialize() {
    // One check per component. A second call would assign to a std::thread that may still be
    // joinable, which ends the program.
    if (dependencyCheckStarted) return;
    dependencyCheckStarted = true;
    PublisherServices& services = PublisherServices::Current();
    // The services are looked up here, on the calling thread, and handed over as pointers, so the
    // worker does not go through PublisherServices::Current() itself.
    AnalyticsService* analytics = &services.Analytics();
    RemoteConfigService* remoteConfig = &services.RemoteConfig();
    // Must be set before the check starts: SetDefaultRemoteConfigValues copies it into the fetch
    // task, and a null reference there would drop the fetch silently.
    self = this;
#ifdef __EMSCRIPTEN__
    // A page has threads only when cross-origin isolated: there the check is a main-thread task.
    engine::MainThread::Post([manager = engine::Ref<RemoteConfigManager>(this), analytics, remoteConfig] {
        // The component may be gone by the time the task runs; then the check does not happen at
        // all.
        if (manager) manager->CheckDependencies(*analytics, *remoteConfig);
    });
#else
    dependencyCheck = std::thread([this, analytics, remoteConfig] { CheckDependencies(*analytics, *remoteConfig); });
#endif
}

void RemoteConfigManager::CheckDependencies(AnalyticsService& analytics, RemoteConfigService& remoteConfig) {
    // Any status but Available ends the chain here: no defaults, no fetch, and IsInitialized stays
    // false.
    const DependencyStatus status = analytics.CheckAndFixDependencies();
    if (status != DependencyStatus::Available) {
        engine::Log::Error("RemoteConfigManager: could not resolve all analytics dependencies: " +
                           std::string(DependencyStatusName(status)));
        return;
    }
    if (!SetDefaultRemoteConfigValues(remoteConfig)) return;
    // The fetch has already been handed to the main thread at this point, so the flag says that
    // the defaults are registered, not that remote values have arrived.
    IsInitialized = true;
}

RemoteConfigDefaults RemoteConfigManager::DefaultTable() const {
    // The order matters only for the duplicate check: these built-in names come first, so a custom
    // value that reuses one of them is the entry reported. The texts "value" and "grace" are
    // compared again in SendAttributionTestEventWithDelay to tell whether a test is running;
    // change them in both places.
    RemoteConfigDefaults table = {
        {"int_sessions_grace", settings->int_sessions_grace},
        {"cooldown_between_INTs", settings->cooldown_between_INTs},
        {"cooldown_after_RVs", settings->cooldown_after_RVs},
        {"show_int_if_fail", false},
        {"int_in_stage", false},
        {AnalyticsService::kName, std::string(AnalyticsService::kName)},
        {"test_name", std::string("value")},
        {"test_id", std::string("value")},
        {"test_parameter", std::string("grace")},
        {"is_baseline", true},
        {"test_value", std::int64_t{0}},
    };
    // The two grace names are registered only with their flags, and CopyRemoteValues reads them
    // under the same flags.
    if (settings->isIntGraceLevel) table.emplace_back("int_ftue_grace_level", settings->int_ftue_grace_level);
    if (settings->isIntGraceTime) table.emplace_back("int_ftue_grace_time", settings->int_ftue_grace_time);
    if (const auto& custom = settings->customRemoteConfig) {
        for (const auto& v : custom->stringValues) table.emplace_back(v.valueName, v.defaultValue);
        for (const auto& v : custom->booleanValues) table.emplace_back(v.valueName, v.defaultValue);
        for (const auto& v : custom->numberValues) table.emplace_back(v.valueName, v.defaultValue);
    }
    return table;
}

bool RemoteConfigManager::SetDefaultRemoteConfigValues(RemoteConfigService& remoteConfig) {
    const RemoteConfigDefaults table = DefaultTable();
    std::set<std::string> seen;
    for (const auto& [key, value] : table) {
        // insert gives false in second when the name is already there. A custom value called
        // "test_id", for example, meets the built-in one: the error is logged, the whole table is
        // dropped and no fetch is posted.
        if (seen.insert(key).second) continue;
        engine::Log::Error("RemoteConfigManager: the remote default [" + key + "] is defined twice, no defaults registered");
        return false;
    }
    // Registered before the fetch is posted, so that each name has its default by the time a fetch
    // can begin.
    remoteConfig.SetDefaults(table);
    // The reference is copied into the task and tested on the main thread, since the component may
    // be destroyed in between.
    engine::MainThread::Post([manager = self] {
        if (manager) manager->FetchDataAsync();
    });
    return true;
}

void RemoteConfigManager::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    // A cache lifetime of zero: always ask the server.
    PublisherServices::Current().RemoteConfig().FetchAsync(0, WhileAlive(this, &RemoteConfigManager::FetchComplete));
}

// The task's flags only choose a log line. What happens next depends on the status the service
// itself reports.
void RemoteConfigManager::FetchComplete(const FetchTask& fetchTask) {
    if (fetchTask.isCanceled) engine::Log::Warning("Fetch canceled.");
    else if (fetchTask.isFaulted) engine::Log::Warning("Fetch encountered an error.");
    else if (fetchTask.isCompleted) engine::Log::Info("Fetch completed successfully!");

    RemoteConfigService& remoteConfig = PublisherServices::Current().RemoteConfig();
    const ConfigInfo info = remoteConfig.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // Success is the only way on to the activation. After a failure or a pending fetch
            // nothing is copied or announced, RemoteConfigValues keeps what it had, and no new
            // attempt is made from here.
            remoteConfig.ActivateAsync(WhileAlive(this, &RemoteConfigManager::ActivateComplete));
            break;
        case LastFetchStatus::Failure:
            // throttledEndTime is read only for this reason; other failures have no end time to
            // show.
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Warning("Fetch throttled until " + FormatTime(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Warning("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void RemoteConfigManager::ActivateComplete(bool /*changed: the values are read either way*/) {
    const RemoteConfigService& remoteConfig = PublisherServices::Current().RemoteConfig();
    engine::Log::Info("Remote data loaded and ready (last fetch time " + FormatTime(remoteConfig.Info().fetchTime) + ").");
    // Copied before the announcement, so that handlers find the new numbers in RemoteConfigValues.
    // Emptying the event afterwards keeps a handler from being called twice; one added later would
    // wait for another activation.
    CopyRemoteValues(remoteConfig);
    OnRemoteConfigValuesReceived.Invoke();
    OnRemoteConfigValuesReceived.RemoveAll();
}

void RemoteConfigManager::CopyRemoteValues(const RemoteConfigService& remoteConfig) const {
    // Without its flag a grace value has no registered default and is left alone, so it stays at
    // zero. The names here must match those in DefaultTable letter by letter.
    if (settings->isIntGraceTime) RemoteConfigValues::int_grace_time = remoteConfig.GetValue("int_ftue_grace_time").DoubleValue();
    if (settings->isIntGraceLevel) RemoteConfigValues::int_grace_level = remoteConfig.GetValue("int_ftue_grace_level").LongValue();
    RemoteConfigValues::int_sessions_grace = remoteConfig.GetValue("int_sessions_grace").DoubleValue();
    RemoteConfigValues::cooldown_between_INTs = remoteConfig.GetValue("cooldown_between_INTs").DoubleValue();
    RemoteConfigValues::cooldown_after_RVs = remoteConfig.GetValue("cooldown_after_RVs").DoubleValue();
    RemoteConfigValues::show_int_if_fail = remoteConfig.GetValue("show_int_if_fail").BooleanValue();
    RemoteConfigValues::int_in_stage = remoteConfig.GetValue("int_in_stage").BooleanValue();
}

void RemoteConfigManager::OnValuesReceived() {
    // Without a token the whole report is skipped, including the analytics events for the SDK
    // version and the campaign.
    if (settings->attributionTestEventToken.empty()) return;
    StartCoroutine(SendAttributionTestEventWithDelay(), "SendAttributionTestEventWithDelay");
}

void RemoteConfigManager::OnTokenReceived(const std::string& /*token: a device secret, never logged*/) {
    engine::Log::Info("RemoteConfigManager: messaging token received");
}

void RemoteConfigManager::OnMessageReceived(const MessagingMessage& message) {
    engine::Log::Info("Notification received: " + message.ToText());
}

engine::Routine RemoteConfigManager::SendAttributionTestEventWithDelay() {
    // The services and values are looked up after the wait, so the report shows the state six
    // seconds after the announcement.
    co_await engine::WaitForSeconds(kTestReportDelaySeconds);
    PublisherServices& services = PublisherServices::Current();
    const RemoteConfigService& remoteConfig = services.RemoteConfig();
    AnalyticsService& analytics = services.Analytics();

    const std::string marker = remoteConfig.GetValue(AnalyticsService::kName).StringValue();
    const std::string testName = remoteConfig.GetValue("test_name").StringValue();
    const std::string testId = remoteConfig.GetValue("test_id").StringValue();
    const std::string testParameter = remoteConfig.GetValue("test_parameter").StringValue();
    const bool isBaseline = remoteConfig.GetValue("is_baseline").BooleanValue();
    const double testValue = remoteConfig.GetValue("test_value").DoubleValue();

    // Only a device in a remote-config experiment has all three changed from their defaults.
    if (testName != "value" && testId != "value" && testParameter != "grace") {
        AttributionEvent event{settings->attributionTestEventToken, {}};
        event.AddCallbackParameter(AnalyticsService::kName, marker);
        event.AddCallbackParameter("test_name", testName);
        event.AddCallbackParameter("test_id", testId);
        event.AddCallbackParameter("test_parameter", testParameter);
        // Callback parameters are passed as text, so the flag becomes "True" or "False" and the
        // number is formatted.
        event.AddCallbackParameter("is_baseline", TrueFalse(isBaseline));
        event.AddCallbackParameter("test_value", LocaleNumber::General(testValue));
        services.Attribution().TrackEvent(event);
        engine::Log::Info("Attribution test event sent");
        analytics.LogEvent("test_tested");
        engine::Log::Info("test_tested event sent");
    } else {
        // One untouched default is enough to end here: test_name "A" and test_id "7" with
        // test_parameter still "grace" count as not tested.
        analytics.LogEvent("test_not_tested");
        engine::Log::Info("test_not_tested event sent");
    }
    // Logged in both cases, tested or not.
    analytics.LogEvent("Pelora_SDK_version_" + PeloraSDKVersion);
    engine::Log::Info("Pelora SDK version: " + PeloraSDKVersion + " (event sent)");

    // Without attribution data no event is logged. An empty campaign gives "attribution_organic";
    // a campaign "spring" gives "attribution_spring".
    if (auto attribution = services.Attribution().GetAttribution())
        analytics.LogEvent(attribution->campaign.empty() ? "attribution_organic" : "attribution_" + attribution->campaign);
}

}  // namespace publisher
