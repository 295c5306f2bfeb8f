// End-to-end runs of the real executable about its window layer: a headless run never maps it nor
// the libraries it brings, and a run that needs it while it is missing says so and fails cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClosedPort.h"
#include "DriverProcess.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using e2e::TempFolder;

std::string MapsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowModuleRun, AHeadlessGameMapsNoWindowNorGraphicsLibrary) {
    TempFolder folder;
    e2e::DriverProcess game({"--driver", "--headless", "--data-dir", folder.path.string(), "--start-scene", "Game",
                             "--country-host", e2e::ClosedLoopbackHost()},
                            folder.Stderr());
    ASSERT_EQ(game.Send(R"({"cmd":"advance","seconds":1})")["ok"], true) << folder.StderrText();
    const std::string maps = MapsOf(game.Pid());
    ASSERT_NE(maps.find("skyroutes"), std::string::npos) << "no maps read";
    for (const char* library : {"libskyroutes-window", "libSDL2", "libGLESv2", "libEGL"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(game.Wait(), 0) << folder.StderrText();
}

// A copy of the executable without the module beside it.
TEST(WindowModuleRun, AHeadlessPictureWithoutTheWindowModuleFailsNamingIt) {
    TempFolder folder;
    const fs::path binary = folder.path / "skyroutes";
    fs::copy_file(SKYROUTES_BINARY, binary);
    const std::string command = binary.string() + " --headless --data-dir " + (folder.path / "data").string() +
                                " --country-host " + e2e::ClosedLoopbackHost() + " --screenshot " +
                                (folder.path / "shot.png").string() + " --after 0.1 2>" + folder.Stderr().string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << folder.StderrText();
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(folder.StderrText().find((folder.path / "libskyroutes-window.so").string()), std::string::npos)
        << folder.StderrText();
    EXPECT_FALSE(fs::exists(folder.path / "shot.png"));
}

}  // namespace
