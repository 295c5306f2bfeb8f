// BadInputTest: the app started the way a player starts it, from a data folder a test has filled
// with bad files or values: the store opened from the folder, the start scene, the loading scene,
// then "Game" with its cover lifted. The store file can be written before and read back after, as
// the next launch would read it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/PublisherTemplates.h"
#include "app/templates/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/NullOpenUrlBackend.h"
#include "engine/platform/OpenUrl.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "publisher/ConsentState.h"
#include "publisher/PublisherKeys.h"
#include "publisher/ScopedLocale.h"
#include "publisher/consent/RegionIdentifier.h"

namespace skyroutes::test {

using StoredRows = std::vector<std::pair<std::string, engine::StoreValue>>;

class BadInputTest : public ::testing::Test {
public:
    static constexpr float kFrame = 0.02f;

    BadInputTest() {
        std::filesystem::remove_all(Dir());
        engine::DataFolder::Set(Dir());
        engine::Store::Main().Close();
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        engine::OpenUrl::SetBackend(std::make_unique<engine::NullOpenUrlBackend>());
        publisher::PublisherKeys::Set({keys::sessionNumber, keys::gdpr, keys::iabCmpPresent, keys::iabConsentString,
                                       keys::iabParsedPurposeConsents, keys::iabParsedVendorConsents,
                                       keys::iabSubjectToGdpr, keys::useNonStandardStacks});
        publisher::test::ResetConsentState();
        publisher::RegionIdentifier::hostOverride = "127.0.0.1:1";
        Launcher::RegisterScenes(app);
        PublisherTemplates::Register();
        RegisterTemplates();
    }
    BadInputTest(const BadInputTest&) = delete;
    BadInputTest& operator=(const BadInputTest&) = delete;
    ~BadInputTest() override {
        engine::Store::Main().Close();
        engine::Store::Main().DeleteAll();
        publisher::test::ResetConsentState();
        engine::Resources::UnregisterAll();
        engine::Clock::SetOffset(0.0);
        engine::Log::SetEchoToStderr(true);
        std::error_code ec;
        std::filesystem::remove_all(Dir(), ec);
    }

    static std::filesystem::path Dir() {
        return std::filesystem::temp_directory_path() / ("skyroutes-badinput-" + std::to_string(::getpid()));
    }
    static std::filesystem::path StoreFile() { return Dir() / "prefs.sqlite"; }

    // A store file as an earlier run leaves it: each batch committed in turn, so the rows of the
    // first batch lie before those of later ones in the file.
    static void WriteStore(const std::vector<StoredRows>& batches) {
        engine::Store file;
        ASSERT_TRUE(file.Open(StoreFile()));
        for (const StoredRows& batch : batches) {
            for (const auto& [key, value] : batch) Put(file, key, value);
            ASSERT_TRUE(file.Save());
        }
        file.Close();
    }
    static void Put(engine::Store& store, const std::string& key, const engine::StoreValue& value) {
        if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
        else if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else store.SetString(key, std::get<std::string>(value));
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Files beside `file` that were set aside as damaged.
    static std::vector<std::filesystem::path> SetAside(const std::filesystem::path& file) {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
                found.push_back(entry.path());
        return found;
    }

    // What the app does from its start: opens the store in the data folder and runs the start scene
    // until "Game" has shown itself.
    void Launch() {
        StartApp();
        UntilGame();
    }
    void StartApp() {
        engine::Store::Main().Open(StoreFile());
        app.Scenes().LoadScene(scenes::kStart);
    }
    void UntilGame() {
        for (double t = 0; t < 20.0 && SceneName() != scenes::kGame; t += kFrame) app.Step(kFrame);
        ASSERT_EQ(SceneName(), scenes::kGame) << LogText();
        Run(3.0);  // the cover lifts and every stored plane is back
    }
    // Frames until `done`, for what waits on a real socket; the wall-clock bound only guards
    // against a run that would never end.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app.Step(kFrame);
            std::this_thread::yield();
        }
        return true;
    }
    void Run(double seconds) { app.Advance(seconds, kFrame); }
    std::string SceneName() { return app.Scenes().ActiveScene().Name(); }
    // How many log lines hold `fragment`.
    static long LogLines(std::string_view fragment) {
        const std::vector<std::string> lines = engine::Log::Recent();
        return std::count_if(lines.begin(), lines.end(),
                             [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    static std::string LogText() {
        std::string text;
        for (const std::string& line : engine::Log::Recent()) text += line + "\n";
        return text;
    }

    void Click(const std::string& handler) {
        std::vector<engine::Button*> all;
        for (const auto& root : app.Scenes().ActiveScene().Roots()) root->GetComponentsInChildren(all);
        for (engine::Button* button : all)
            for (const std::string& name : button->HandlerNames())
                if (name == handler && button->IsActiveAndEnabled()) {
                    ASSERT_TRUE(button->Click()) << handler;
                    Run(0.2);
                    return;
                }
        FAIL() << "no active button bound to " << handler;
    }

    // The store as the next launch reads it from disk.
    static std::map<std::string, engine::StoreValue> OnDisk() {
        engine::Store::Main().Save();
        engine::Store file;
        file.Open(StoreFile());
        std::map<std::string, engine::StoreValue> rows = file.Dump();
        file.Close();
        return rows;
    }

    engine::Application app;
    const publisher::test::ScopedLocale locale{"C.UTF-8"};  // a region that is not asked for consent
};

}  // namespace skyroutes::test
