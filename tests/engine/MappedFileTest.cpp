// MappedFile: the bytes are the file's, a mapping outlives its move, and unusable paths are refused.
#include "engine/io/MappedFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps small files written into a temporary folder and compares the bytes seen through the mapping
// with those written. The fixture makes a new folder for each test, silences the log's echo and
// clears its recent lines, then undoes the folder and the silence afterwards. Refused paths are
// checked by their empty result and by the last log line.
class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyroutes-mapped-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Log::SetEchoToStderr(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        Log::SetEchoToStderr(true);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root / name, std::ios::binary) << bytes;
        return root / name;
    }
    std::filesystem::path root;
};

TEST_F(MappedFileTest, GivesTheFilesBytesAndKeepsThemAcrossAMove) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string content("ttf\0glyphs\xff", 11);
    auto mapped = MappedFile::Open(Write("face.ttf", content));
    ASSERT_TRUE(mapped);
    MappedFile moved = std::move(*mapped);
    // The source must give up its view, so that only the new owner unmaps the memory.
    EXPECT_TRUE(mapped->Bytes().empty());
    const auto bytes = moved.Bytes();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), content);
}

TEST_F(MappedFileTest, RefusesAMissingAnEmptyOrANonRegularFileWithALogLine) {
    const std::filesystem::path paths[] = {root / "absent.ttf", Write("empty.ttf", ""), root};
    for (const auto& path : paths) {
        // Cleared for each path, so the last line belongs to this Open.
        Log::ClearRecent();
        EXPECT_FALSE(MappedFile::Open(path)) << path;
        ASSERT_FALSE(Log::Recent().empty()) << path;
        EXPECT_NE(Log::Recent().back().find("MappedFile: [" + path.string() + "]"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace engine
