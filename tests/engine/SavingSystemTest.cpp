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
// The defaults differ from anything the tests save, so a fresh object can be told from a loaded
// one.
struct Progress {
    std::vector<int> items{1, 2, 3};
    std::string name = "fresh";
};
// Has to sit in the same namespace as Progress, where the JSON library looks for its conversion
// functions. A key missing from the file takes its value from a default-constructed Progress.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, items, name)
}  // namespace Sample::Records

using Sample::Records::Progress;
using Saver = engine::SavingSystem<Progress>;

namespace {

// The saving system fixes its path on first use, so the whole test process shares one folder.
const std::filesystem::path& DataDir() {
    // Runs once, on the first call. The process id keeps test runs going on at the same time out
    // of each other's folder.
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
        // Must come before the first savePath() call, which would otherwise fix the path before
        // the data folder is set.
        DataDir();
        engine::Log::ClearRecent();
        std::filesystem::remove(Saver::savePath());
    }
    void TearDown() override { std::filesystem::remove(Saver::savePath()); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    void WriteFile(const std::string& text) { std::ofstream(Saver::savePath(), std::ios::binary) << text; }
    std::string ReadFile() {
        std::ifstream in(Saver::savePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SavingSystemFile, TheFileIsNamedAfterTheQualifiedTypeInTheDataFolder) {
    // Each "::" of the type's name becomes a dot, and no extension is added. Renaming or moving
    // the type would therefore look for a different file.
    EXPECT_EQ(Saver::fileName(), "Sample.Records.Progress");
    EXPECT_EQ(Saver::savePath(), DataDir() / "Sample.Records.Progress");
}

TEST_F(SavingSystemFile, SavesIndentedJsonWithoutAByteOrderMarkAndReadsItBack) {
    Progress p;
    p.items = {9};
    p.name = "saved";
    Saver::SaveJsonData(p);
    const std::string text = ReadFile();
    // Compares every byte, which also rules out a byte order mark or a final newline.
    EXPECT_EQ(text, "{\n  \"items\": [\n    9\n  ],\n  \"name\": \"saved\"\n}");
    const Progress back = Saver::LoadJsonData();
    EXPECT_EQ(back.items, std::vector<int>{9});  // replaced, not merged with the constructor's items
    EXPECT_EQ(back.name, "saved");
    EXPECT_TRUE(engine::Log::Contains("Loaded: {"));
}

// A record of any size is read at every launch: the log gets a line of its opening, not all of it.
TEST_F(SavingSystemFile, ALargeFileIsLoggedAsAShortEscapedExcerptThatNamesItsSize) {
    Progress p;
    // 10 * 2^20 = 10,485,760 characters. The items are written before the name, so the excerpt can
    // open with them.
    p.name = std::string(10u << 20, 'x');
    Saver::SaveJsonData(p);
    const auto size = std::filesystem::file_size(Saver::savePath());
    // Clears whatever saving may have logged, so that the one line counted below comes from
    // loading.
    engine::Log::ClearRecent();
    EXPECT_EQ(Saver::LoadJsonData().name.size(), p.name.size());
    const std::vector<std::string> lines = engine::Log::Recent();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    // The doubled backslash stands for a real backslash and an n in the log: the file's line break
    // is escaped, which keeps the entry on one line.
    EXPECT_TRUE(line.starts_with("Info: Loaded: {\\n  \"items\": [")) << line.substr(0, 80);
    EXPECT_LT(line.size(), 300u);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The number is the size of the whole file on disk, not the length of the name or of the
    // excerpt.
    EXPECT_TRUE(line.ends_with("... (" + std::to_string(size) + " bytes)")) << line;
}

TEST_F(SavingSystemFile, NoFileLogsAndGivesAFreshObject) {
    const Progress p = Saver::LoadJsonData();
    EXPECT_EQ(p.name, "fresh");
    EXPECT_TRUE(engine::Log::Contains("No save data to load"));
}

TEST_F(SavingSystemFile, AFileHoldingNullGivesAFreshObject) {
    WriteFile("null");
    const Progress p = Saver::LoadJsonData();
    // A valid JSON null is no error: the constructor's items come back, and the log still counts
    // it as loaded.
    EXPECT_EQ(p.items, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(engine::Log::Contains("Info: Loaded: null"));
}

TEST_F(SavingSystemFile, AFileThatIsNotJsonFailsTheCallerAndStaysAsItWas) {
    WriteFile("{ not json");
    // Unlike a missing file or null, broken text gives no fresh object. The caller gets an
    // exception, and the file is neither deleted nor rewritten.
    EXPECT_THROW(Saver::LoadJsonData(), std::runtime_error);
    EXPECT_EQ(ReadFile(), "{ not json");
}

}  // namespace
