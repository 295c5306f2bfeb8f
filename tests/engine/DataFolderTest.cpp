// DataFolder: default location rules, --data-dir override, lazy creation and the fallback.
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Checks where the data folder is placed, when it is created and what happens when it cannot be
// used. The choice is shared by the whole process: Set stores a folder, or with an empty path
// leaves the decision to the environment, and Path then settles on the folder and creates it. The
// fixture gives each test a temporary directory and clears the choice afterwards. Tests that
// change XDG_DATA_HOME put the old value back before they check anything, so a failed check cannot
// leave it changed.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyroutes-datafolder-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Log::SetEchoToStderr(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        // Clears the choice so that later tests do not point into the folder removed on the next
        // line.
        DataFolder::Set({});
        std::filesystem::remove_all(root);
        Log::SetEchoToStderr(true);
    }
    std::filesystem::path root;
};

TEST(DataFolder, DefaultPrefersXdgDataHomeThenHomeThenTemp) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // DefaultFor gets the variables as arguments, so the real environment is not touched. A
    // relative path counts as unset: "relative/xdg" falls through to the home folder, and
    // "relative-home" to temp.
    const Case cases[] = {
        {"/xdg", "/home/ann", "/xdg/skyroutes"},
        {"", "/home/ann", "/home/ann/.local/share/skyroutes"},
        {nullptr, "/home/ann", "/home/ann/.local/share/skyroutes"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/skyroutes"},
        {nullptr, "", "/temp/skyroutes"},
        {nullptr, "relative-home", "/temp/skyroutes"},
        {nullptr, nullptr, "/temp/skyroutes"},
    };
    for (const Case& c : cases) {
        // Null is spelled out because a std::string must not be built from a null pointer.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DataFolder::DefaultFor(c.xdg, c.home, "/temp"), std::filesystem::path(c.expected));
    }
}

TEST_F(DataFolderTest, ChosenFolderIsCreatedOnFirstAskAndJoinsNamesInsideIt) {
    std::filesystem::path chosen = root / "nested" / "data";
    DataFolder::Set(chosen);
    // Set alone creates nothing. The Path call below makes the folder together with its missing
    // parent "nested".
    EXPECT_FALSE(std::filesystem::exists(chosen));

    EXPECT_EQ(DataFolder::Path(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_EQ(DataFolder::Join("prefs.sqlite"), chosen / "prefs.sqlite");
}

TEST_F(DataFolderTest, WithoutAChoiceTheEnvironmentDecides) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may not outlast the setenv call. nullopt records
    // that the variable was not set, so that it is unset again later rather than left empty.
    std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    DataFolder::Set({});

    std::filesystem::path path = DataFolder::Path();

    saved ? setenv("XDG_DATA_HOME", saved->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, root / "skyroutes");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(DataFolderTest, RelativeChoiceDoesNotMoveWithTheWorkingFolder) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root);
    DataFolder::Set("relative-data");
    // The relative name was resolved inside Set, while root was the working folder. Resolving it
    // only in Path would give a folder under before.
    std::filesystem::current_path(before);

    EXPECT_EQ(DataFolder::Path(), root / "relative-data");
}

TEST_F(DataFolderTest, ADefaultFolderThatCannotBeCreatedFallsBackToTempAndIsLogged) {
    // No folder can be created beneath a regular file, whatever rights the user running the test
    // has.
    std::ofstream(root / "a-file") << "x";
    const char* previous = std::getenv("XDG_DATA_HOME");
    std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_DATA_HOME", (root / "a-file").c_str(), 1);
    DataFolder::Set({});

    const std::filesystem::path path = DataFolder::Path();
    std::string problem;
    // Asked while the variable still points at the file. The fallback in temp counts as usable.
    const bool usable = DataFolder::Usable(problem);

    saved ? setenv("XDG_DATA_HOME", saved->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, std::filesystem::temp_directory_path() / "skyroutes");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(usable) << problem;
    EXPECT_TRUE(Log::Contains("DataFolder: [" + (root / "a-file" / "skyroutes").string() + "] cannot be created"));
}

// A folder the player chose is theirs: one that cannot be used is said so, and nothing is kept
// anywhere else in its place.
TEST_F(DataFolderTest, AChosenFolderThatIsAFileOrCannotBeMadeIsUnusableAndNotReplaced) {
    std::ofstream(root / "a-file") << "x";
    struct Case {
        std::filesystem::path chosen;
        std::string problem;
    };
    // The first path is itself a file, and the second has a file as its parent, so each reaches a
    // different message.
    for (const Case& c : {Case{root / "a-file", "is not a folder"}, Case{root / "a-file" / "data", "cannot be created"}}) {
        DataFolder::Set(c.chosen);
        std::string problem;
        EXPECT_FALSE(DataFolder::Usable(problem)) << c.chosen;
        EXPECT_NE(problem.find("[" + c.chosen.string() + "] " + c.problem), std::string::npos) << problem;
        // Path keeps returning the chosen folder even though it is unusable, unlike the default,
        // which moves to temp.
        EXPECT_EQ(DataFolder::Path(), c.chosen);
    }
    // The content is still "x", so neither attempt emptied or replaced the file.
    std::ifstream in(root / "a-file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
}

}  // namespace
}  // namespace engine
