// The JSON save file: its name, its format, and what loading gives for each kind of file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SavingSystem.h"

namespace Sample::Records {
struct Progress {
    std::vector<int> items{1, 2, 3};
    std::string name = "fresh";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, items, name)
}  // namespace Sample::Records

using Sample::Records::Progress;
using Saver = engine::SavingSystem<Progress>;

namespace {

// The saving system fixes its path on first use, so the whole test process shares one folder.
const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("skyroutes-saving-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        engine::DataFolder::Set(d);
        return d;
    }();
    return dir;
}

class SavingSystemFile : public ::testing::Test {
protected:
    void SetUp() override {
        DataDir();
        engine::Log::ClearRecent();
        std::filesystem::remove(Saver::savePath());
    }
    void TearDown() override { std::filesystem::remove(Saver::savePath()); }
    void WriteFile(const std::string& text) { std::ofstream(Saver::savePath(), std::ios::binary) << text; }
    std::string ReadFile() {
        std::ifstream in(Saver::savePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SavingSystemFile, TheFileIsNamedAfterTheQualifiedTypeInTheDataFolder) {
    EXPECT_EQ(Saver::fileName(), "Sample.Records.Progress");
    EXPECT_EQ(Saver::savePath(), DataDir() / "Sample.Records.Progress");
}

TEST_F(SavingSystemFile, SavesIndentedJsonWithoutAByteOrderMarkAndReadsItBack) {
    Progress p;
    p.items = {9};
    p.name = "saved";
    Saver::SaveJsonData(p);
    const std::string text = ReadFile();
    EXPECT_EQ(text, "{\n  \"items\": [\n    9\n  ],\n  \"name\": \"saved\"\n}");
    const Progress back = Saver::LoadJsonData();
    EXPECT_EQ(back.items, std::vector<int>{9});  // replaced, not merged with the constructor's items
    EXPECT_EQ(back.name, "saved");
    EXPECT_TRUE(engine::Log::Contains("Loaded: {"));
}

TEST_F(SavingSystemFile, NoFileLogsAndGivesAFreshObject) {
    const Progress p = Saver::LoadJsonData();
    EXPECT_EQ(p.name, "fresh");
    EXPECT_TRUE(engine::Log::Contains("No save data to load"));
}

TEST_F(SavingSystemFile, AFileHoldingNullGivesAFreshObject) {
    WriteFile("null");
    const Progress p = Saver::LoadJsonData();
    EXPECT_EQ(p.items, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(engine::Log::Contains("Info: Loaded: null"));
}

TEST_F(SavingSystemFile, AFileThatIsNotJsonFailsTheCallerAndStaysAsItWas) {
    WriteFile("{ not json");
    EXPECT_THROW(Saver::LoadJsonData(), std::runtime_error);
    EXPECT_EQ(ReadFile(), "{ not json");
}

}  // namespace
