// RemoteConfigFuzz: any bytes as the fetched remote configuration. The bootstrap runs its whole
// course on them (defaults, fetch, activation, the copy into RemoteConfigValues, the delayed test
// report) without crashing, and a number the payload sends arrives as that number.
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resources.h"
#include "engine/io/DataFolder.h"
#include "engine/io/ServiceCalls.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/config/RemoteConfigManager.h"
#include "publisher/config/RemoteConfigValues.h"

namespace {

using publisher::RemoteConfigManager;
using publisher::RemoteConfigValues;

constexpr const char* kPayloadAsset = "PeloraSDK/RemoteConfig";
constexpr float kFrame = 1.0f / 60.0f;
// Enough frames for the hand-offs from the fetch to the activation.
constexpr int kFetchFrames = 30;

publisher::PeloraSDKSettings Settings() {
    publisher::PeloraSDKSettings settings;
    settings.Analytics = true;
    settings.remoteConfigAsset = kPayloadAsset;
    settings.attributionTestEventToken = "fuzz-test-token";
    settings.isIntGraceLevel = true;
    settings.isIntGraceTime = true;
    return settings;
}

void WriteAsset(const fuzz::FuzzFolder& folder, const std::string& path, const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzFolder::Write(folder.Path() / "assets" / (path + ".json"), data, size);
}

void ResetClassWideState() {
    RemoteConfigValues::int_sessions_grace = 0;
    RemoteConfigValues::int_grace_time = 0;
    RemoteConfigValues::int_grace_level = 0;
    RemoteConfigValues::cooldown_between_INTs = 0;
    RemoteConfigValues::cooldown_after_RVs = 0;
    RemoteConfigValues::show_int_if_fail = false;
    RemoteConfigValues::int_in_stage = false;
    RemoteConfigManager::OnRemoteConfigValuesReceived.RemoveAll();
    RemoteConfigManager::IsInitialized = false;
    engine::MainThread::Drain();
    engine::ServiceCalls::TakeRecent();
    engine::Log::ClearRecent();
}

bool AllFinite() {
    return std::isfinite(RemoteConfigValues::int_sessions_grace) && std::isfinite(RemoteConfigValues::int_grace_time) &&
           std::isfinite(RemoteConfigValues::cooldown_between_INTs) && std::isfinite(RemoteConfigValues::cooldown_after_RVs);
}

// A plain number sent for a value is the value the ads pacing reads.
void RequireNumbersPassThrough(const std::uint8_t* data, std::size_t size) {
    const auto payload = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!payload.is_object()) return;
    const auto sent = payload.find("cooldown_after_RVs");
    if (sent == payload.end() || !sent->is_number_float()) return;
    const double number = sent->get<double>();
    if (std::isfinite(number)) fuzz::Require(RemoteConfigValues::cooldown_after_RVs == number);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder("remote-config");
    folder.Clear();
    engine::DataFolder::Set(folder.Path() / "data");
    engine::Resources::SetAssetRoot(folder.Path() / "assets");
    const std::string settings = Settings().ToJson().dump();
    WriteAsset(folder, publisher::PeloraSDKSettings::SETTING_RESOURCES_PATH,
               reinterpret_cast<const std::uint8_t*>(settings.data()), settings.size());
    WriteAsset(folder, kPayloadAsset, data, size);
    ResetClassWideState();

    bool received = false;
    RemoteConfigManager::OnRemoteConfigValuesReceived.Add([&received] { received = true; });
    {
        engine::Application app;
        app.Scenes().ActiveScene().CreateNode("SDK").AddComponent<RemoteConfigManager>();
        app.Step(kFrame);
        // The dependency check is a worker thread; a hang here is reported by libFuzzer's timeout.
        while (!RemoteConfigManager::IsInitialized) std::this_thread::yield();
        for (int i = 0; i < kFetchFrames && !received; ++i) app.Step(kFrame);
        if (received) {
            app.Advance(RemoteConfigManager::kTestReportDelaySeconds + 1, 0.25f);
            RequireNumbersPassThrough(data, size);
        }
        fuzz::Require(AllFinite());
    }
    RemoteConfigManager::OnRemoteConfigValuesReceived.RemoveAll();
    return 0;
}
