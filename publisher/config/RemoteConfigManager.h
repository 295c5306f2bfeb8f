// RemoteConfigManager: the analytics / remote-configuration / messaging bootstrap. It checks the
// SDK's dependencies on a worker thread and registers the remote defaults from there; every later
// step (fetch, activation, the copy into RemoteConfigValues, the once-only announcement and the
// test report six seconds later) runs on the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/services/AnalyticsService.h"
#include "publisher/services/MessagingMessage.h"
#include "publisher/services/RemoteConfigService.h"

namespace publisher {

class RemoteConfigManager : public engine::Component {
public:
    static constexpr float kTestReportDelaySeconds = 6.0f;
    static constexpr const char* kMessagingTopic = "Pelora";

    // Raised once, after the remote values are activated, and emptied then.
    static inline engine::Event<> OnRemoteConfigValuesReceived;
    // Set (from the worker thread) once the dependencies are there and the defaults registered.
    static inline std::atomic<bool> IsInitialized{false};

    std::shared_ptr<const PeloraSDKSettings> settings;
    std::string PeloraSDKVersion = PeloraSDK::Version;

    ~RemoteConfigManager() override;

    void Start() override;
    void Initialize();
    void Subscribe();
    // Builds and registers the default table; false (logged) when a name comes twice. Runs on the
    // worker thread and hands the fetch to the main thread.
    bool SetDefaultRemoteConfigValues(RemoteConfigService& remoteConfig);
    void FetchComplete(const FetchTask& fetchTask);
    static void OnMessageReceived(const MessagingMessage& message);
    static void OnTokenReceived(const std::string& token);
    engine::Routine SendAttributionTestEventWithDelay();

    // The defaults in the order they are registered (also what the duplicate check reads).
    RemoteConfigDefaults DefaultTable() const;

private:
    // On the worker thread (in a page, a main-thread task): the dependencies, then the defaults.
    void CheckDependencies(AnalyticsService& analytics, RemoteConfigService& remoteConfig);
    void FetchDataAsync();
    void ActivateComplete(bool changed);
    void CopyRemoteValues(const RemoteConfigService& remoteConfig) const;
    void OnValuesReceived();

    engine::Ref<RemoteConfigManager> self;
    std::thread dependencyCheck;  // joined before anything it reads goes away
    bool dependencyCheckStarted = false;
};

}  // namespace publisher
