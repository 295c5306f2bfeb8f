// The driver's output commands and the service-call record behind "services".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/driver/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/ServiceCalls.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class DriverOutput : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("skyroutes-driver-output-" + std::to_string(getpid()));
        fs::remove_all(folder);
        DataFolder::Set(folder);
        ServiceCalls::TakeRecent();
        Log::TakeRecent();
    }
    void TearDown() override {
        DataFolder::Set({});
        fs::remove_all(folder);
    }
    Driver::Reply Send(const std::string& line) { return Driver::Current().Handle(line); }

    std::vector<nlohmann::json> FileLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / ServiceCalls::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    Application app;
    fs::path folder;
};

TEST_F(DriverOutput, ServicesAnswersEveryCallSinceTheLastAskAlsoFromOtherThreads) {
    constexpr int kThreads = 4, kCalls = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kCalls; ++i) ServiceCalls::Record({{"service", "ads"}, {"thread", t}, {"n", i}});
        });
    for (auto& thread : threads) thread.join();

    const Driver::Reply reply = Send(R"({"cmd":"services"})");
    ASSERT_EQ(reply["calls"].size(), static_cast<std::size_t>(kThreads * kCalls));
    std::vector<int> next(kThreads, 0);  // each thread's calls keep their order
    for (const auto& call : reply["calls"]) EXPECT_EQ(call["n"], next[call["thread"].get<int>()]++);
    EXPECT_EQ(FileLines().size(), static_cast<std::size_t>(kThreads * kCalls));
    EXPECT_TRUE(Send(R"({"cmd":"services"})")["calls"].empty());
}

TEST_F(DriverOutput, TheServicesFileKeepsEachCallAsOneLineEvenWithBadText) {
    ServiceCalls::Record({{"event", "level_start"}, {"params", {{"level", 3}}}});
    ServiceCalls::Record({{"event", std::string("bad \xff byte")}});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["level"], 3);
    EXPECT_EQ(lines[1]["event"].get<std::string>().substr(0, 4), "bad ");
}

TEST_F(DriverOutput, LogAnswersTheLinesWrittenSinceTheLastAsk) {
    Log::SetEchoToStderr(false);
    Log::Warning("Store: [prefs.sqlite] not a database");
    Log::SetEchoToStderr(true);
    EXPECT_EQ(Send(R"({"cmd":"log"})")["lines"], Driver::Reply({"Warning: Store: [prefs.sqlite] not a database"}));
    EXPECT_TRUE(Send(R"({"cmd":"log"})")["lines"].empty());
}

TEST_F(DriverOutput, ScreenshotAsksTheProviderAndPassesOnItsRefusal) {
    std::string asked;
    Driver::Current().SetScreenshotProvider([&asked](const fs::path& file, std::string& error) {
        asked = file.string();
        error = "no GL context";
        return file.extension() == ".png";
    });
    EXPECT_EQ(Driver::Serialize(Send(R"({"cmd":"screenshot","file":"shot.png"})")), R"({"ok":true,"file":"shot.png"})");
    EXPECT_EQ(asked, "shot.png");
    EXPECT_EQ(Send(R"({"cmd":"screenshot","file":"shot.bmp"})")["error"], "screenshot: no GL context");
}

}  // namespace
