// PublisherAppTest: the app's scenes and publisher templates in a headless application with a
// private data folder, the store keys the app hands the publisher, no real browser, the consent
// manager's class-wide state at its start and the country service pointing at a closed port.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Launcher.h"
#include "app/templates/PublisherTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SavingSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/NullOpenUrlBackend.h"
#include "engine/platform/OpenUrl.h"
#include "engine/store/Store.h"
#include "engine/ui/UiLayout.h"
#include "game/frame/StoreKeys.h"
#include "publisher/PublisherKeys.h"
#include "publisher/ConsentState.h"
#include "publisher/ScopedLocale.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/RegionIdentifier.h"

namespace skyroutes::test {

class PublisherAppTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kClosedPort = "127.0.0.1:1";
    using RecordFile = engine::SavingSystem<Pelora::CMP::TCData>;

    PublisherAppTest() {
        const auto dir = std::filesystem::temp_directory_path() / ("skyroutes-publisher-app-" + std::to_string(::getpid()));
        engine::DataFolder::Set(dir);
        if (!engine::Store::Main().IsOpen()) engine::Store::Main().Open(dir / "prefs.sqlite");
        engine::Store::Main().DeleteAll();
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        engine::OpenUrl::SetBackend(std::make_unique<engine::NullOpenUrlBackend>());
        engine::NullOpenUrlBackend::ClearOpened();
        publisher::PublisherKeys::Set({keys::sessionNumber, keys::gdpr, keys::iabCmpPresent, keys::iabConsentString,
                                       keys::iabParsedPurposeConsents, keys::iabParsedVendorConsents, keys::iabSubjectToGdpr,
                                       keys::useNonStandardStacks});
        publisher::test::ResetConsentState();
        publisher::RegionIdentifier::hostOverride = kClosedPort;
        std::filesystem::remove(RecordFile::savePath());
        Launcher::RegisterScenes(app);
        PublisherTemplates::Register();
    }
    ~PublisherAppTest() override {
        publisher::test::ResetConsentState();
        std::filesystem::remove(RecordFile::savePath());
        engine::Store::Main().DeleteAll();
        engine::Log::SetEchoToStderr(true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Step(kFrame);
    }
    void Advance(double seconds) { app.Advance(seconds, kFrame); }

    // A tap on a point of the screen, with the frames the input takes to arrive.
    void Tap(engine::Vec2 screenPixels) {
        engine::Input::PushPointer(engine::PointerPhase::Down, screenPixels, 0);
        engine::Input::PushPointer(engine::PointerPhase::Up, screenPixels, 0);
        Step(2);
    }

    static nlohmann::ordered_json RecordOnDisk() {
        const auto text = engine::JsonFile::ReadText(RecordFile::savePath());
        return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
    }

    engine::Application app;
    const publisher::test::ScopedLocale locale{"C.UTF-8"};  // a system region with no country
};

}  // namespace skyroutes::test
