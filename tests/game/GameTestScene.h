// A headless application with an empty store on disk and a private data folder, for game tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/store/Store.h"

namespace skyroutes::test {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        if (!engine::Store::Main().IsOpen()) engine::Store::Main().Open(DataDir() / "prefs.sqlite");
        engine::Store::Main().DeleteAll();
        engine::Store::Main().Save();
        engine::Log::ClearRecent();
        engine::DataFolder::Set(DataDir());
    }
    ~GameTest() override { engine::Store::Main().DeleteAll(); }

    // One folder per test process: the saving system fixes its paths on first use.
    static const std::filesystem::path& DataDir() {
        static const std::filesystem::path dir = [] {
            auto d = std::filesystem::temp_directory_path() / ("skyroutes-game-test-" + std::to_string(::getpid()));
            std::filesystem::create_directories(d);
            return d;
        }();
        return dir;
    }

    engine::Scene& scene() { return app.Scenes().ActiveScene(); }

    engine::Application app;
};

}  // namespace skyroutes::test
