// PublisherTest: a headless application with a private data folder, an empty store, a private
// asset root holding the settings record the test chooses, the publisher's class-wide state back
// at its start values, and the service calls of the test collected for inspection.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/ServiceCalls.h"
#include "engine/store/Store.h"
#include "publisher/PublisherKeys.h"
#include "publisher/ads/AdvertisementManager.h"
#include "publisher/config/PeloraSDK.h"
#include "publisher/config/PeloraSDKSettings.h"
#include "publisher/config/PlaytimeCalculator.h"
#include "publisher/config/RemoteConfigManager.h"
#include "publisher/config/RemoteConfigValues.h"
#include "publisher/services/PublisherServices.h"

namespace publisher::test {

class PublisherTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PublisherTest() {
        ResetClassWideState();
        engine::Log::SetEchoToStderr(false);
        engine::DataFolder::Set(Dir("data"));
        if (!engine::Store::Main().IsOpen()) engine::Store::Main().Open(Dir("data") / "prefs.sqlite");
        engine::Store::Main().DeleteAll();
        PublisherKeys::Set({engine::StoreKey<float>{"sessionNumber", 0.0f}});
        originalAssetRoot = engine::Resources::AssetRoot();
        std::filesystem::remove_all(Dir("assets"));
        engine::Resources::SetAssetRoot(Dir("assets"));
        engine::MainThread::Drain();  // nothing left over from an earlier test reaches this one
        engine::ServiceCalls::TakeRecent();
        engine::Log::ClearRecent();
    }

    ~PublisherTest() override {
        engine::Resources::SetAssetRoot(originalAssetRoot);
        engine::Store::Main().DeleteAll();
        engine::Clock::SetOffset(0);
        engine::Log::SetEchoToStderr(true);
    }

    static void ResetClassWideState() {
        RemoteConfigValues::int_sessions_grace = 0;
        RemoteConfigValues::int_grace_time = 0;
        RemoteConfigValues::int_grace_level = 0;
        RemoteConfigValues::cooldown_between_INTs = 0;
        RemoteConfigValues::cooldown_after_RVs = 0;
        RemoteConfigValues::show_int_if_fail = false;
        RemoteConfigValues::int_in_stage = false;
        RemoteConfigManager::OnRemoteConfigValuesReceived.RemoveAll();
        RemoteConfigManager::IsInitialized = false;
        AdvertisementManager::OnShowInterstitialEventHandler.RemoveAll();
        AdvertisementManager::OnShowRewardedVideoEventHandler.RemoveAll();
        AdvertisementManager::OnShowBannerEventHandler.RemoveAll();
        AdvertisementManager::OnHideBannerEventHandler.RemoveAll();
        AdvertisementManager::adsLevelInfoModel = AdsLevelInfoModel();
        AdvertisementManager::InterstitialTimer = 0;
        AdvertisementManager::IsBannerActive = false;
        AdvertisementManager::IsCanShowInterstital = false;
        AdvertisementManager::settings = nullptr;
        PeloraSDK::currentPlayTime = 0;
        PeloraSDK::levelStartDateTime = PeloraSDK::kMinDate;
        PlaytimeCalculator::sessionNumber = 0;
    }

    // One folder per test process, so parallel runs never share files.
    static std::filesystem::path Dir(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / ("skyroutes-publisher-test-" + std::to_string(::getpid())) / name;
        std::filesystem::create_directories(dir);
        return dir;
    }

    // Writes a shipped asset under the test's asset root.
    static void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = Dir("assets") / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::JsonFile::WriteText(file, text));
    }

    // Must come before anything reads the settings in this application.
    static void UseSettings(const PeloraSDKSettings& settings) { WriteAsset(PeloraSDKSettings::SETTING_RESOURCES_PATH, settings.ToJson().dump(2)); }

    // Every service switched off; tests switch on what they look at.
    static PeloraSDKSettings Off() { return PeloraSDKSettings{}; }

    // --- running ---------------------------------------------------------------------------------
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Step(kFrame);
    }
    void Advance(double seconds) { app.Advance(seconds, kFrame); }

    // Frames until `done` holds; a worker thread or a loopback server may need real time too.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app.Step(kFrame);
            std::this_thread::yield();
        }
        return true;
    }

    // --- what the services were told -------------------------------------------------------------
    std::vector<nlohmann::json> Calls(const std::string& service, const std::string& call = "") {
        for (auto& c : engine::ServiceCalls::TakeRecent()) calls.push_back(std::move(c));
        std::vector<nlohmann::json> found;
        for (const auto& c : calls)
            if (c.value("service", "") == service && (call.empty() || c.value("call", "") == call)) found.push_back(c);
        return found;
    }
    // Names of the analytics events logged so far, in order.
    std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> names;
        for (const auto& c : Calls("analytics", "LogEvent")) names.push_back(c["name"]);
        return names;
    }
    bool Logged(const std::string& fragment) const { return engine::Log::Contains(fragment); }
    int CountLogged(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : engine::Log::Recent()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    template <class T>
    T& Service(auto& service) {
        return dynamic_cast<T&>(service);
    }

    engine::Scene& scene() { return app.Scenes().ActiveScene(); }
    PublisherServices& services() { return PublisherServices::Current(); }

    engine::Application app;
    std::vector<nlohmann::json> calls;
    std::filesystem::path originalAssetRoot;
};

}  // namespace publisher::test
