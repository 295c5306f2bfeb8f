// The driver's output commands and the service-call record behind "services".
#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "engine/render/ImageFile.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Compares the driver's output replies with what the process recorded or wrote to disk. A service
// call leaves two traces: an entry in the list that "services" takes and a line in a file that
// FileLines reads back. SetUp points DataFolder at a folder named by process id and discards the
// recent service calls and log lines, because those records are static and could still hold
// entries from an earlier test. The Screenshot suite builds on the same fixture and runs one body
// over a table of targets, each of which first prepares what the file name will find.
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
        // The data folder is unset before its directory goes, so nothing is pointed at a removed
        // path.
        DataFolder::Set({});
        fs::remove_all(folder);
    }
    Driver::Reply Send(const std::string& line) { return Driver::Current().Handle(line); }

    // Parses each line by itself, so a record broken over two lines, or two records run together
    // on one, makes the parser throw and fails the test. A file that does not exist gives an empty
    // list.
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
    // All threads are joined before the driver is asked, so the full 4 * 50 = 200 calls must be in
    // the reply.
    for (auto& thread : threads) thread.join();

    const Driver::Reply reply = Send(R"({"cmd":"services"})");
    ASSERT_EQ(reply["calls"].size(), static_cast<std::size_t>(kThreads * kCalls));
    // Threads may interleave freely, so the overall order is not checked. next[t] holds the number
    // expected from thread t: it starts at 0 and goes up with each call seen, so a lost, doubled
    // or swapped call shows as a mismatch.
    std::vector<int> next(kThreads, 0);  // each thread's calls keep their order
    for (const auto& call : reply["calls"]) EXPECT_EQ(call["n"], next[call["thread"].get<int>()]++);
    // The ask above emptied the list but not the file, which still has all 200 lines.
    EXPECT_EQ(FileLines().size(), static_cast<std::size_t>(kThreads * kCalls));
    EXPECT_TRUE(Send(R"({"cmd":"services"})")["calls"].empty());
}

TEST_F(DriverOutput, TheServicesFileKeepsEachCallAsOneLineEvenWithBadText) {
    ServiceCalls::Record({{"event", "level_start"}, {"params", {{"level", 3}}}});
    // The byte 0xff can't occur in UTF-8, and the JSON library's default dump throws on it, so
    // this call shows that the record is still written.
    ServiceCalls::Record({{"event", std::string("bad \xff byte")}});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["level"], 3);
    // Just the part ahead of the bad byte is compared, which leaves open what stands in its place.
    EXPECT_EQ(lines[1]["event"].get<std::string>().substr(0, 4), "bad ");
}

TEST_F(DriverOutput, LogAnswersTheLinesWrittenSinceTheLastAsk) {
    // Echo is off just while the warning is written, which keeps it out of the test's own output;
    // the line must still be recorded.
    Log::SetEchoToStderr(false);
    Log::Warning("Store: [prefs.sqlite] not a database");
    Log::SetEchoToStderr(true);
    EXPECT_EQ(Send(R"({"cmd":"log"})")["lines"], Driver::Reply({"Warning: Store: [prefs.sqlite] not a database"}));
    EXPECT_TRUE(Send(R"({"cmd":"log"})")["lines"].empty());
}

TEST_F(DriverOutput, ScreenshotAsksTheProviderAndPassesOnItsRefusal) {
    std::string asked;
    // The error text is set on success too, so the .png request also shows that the driver goes by
    // the returned bool and not by whether the text is empty.
    Driver::Current().SetScreenshotProvider([&asked](const fs::path& file, std::string& error) {
        asked = file.string();
        error = "no GL context";
        return file.extension() == ".png";
    });
    EXPECT_EQ(Driver::Serialize(Send(R"({"cmd":"screenshot","file":"shot.png"})")), R"({"ok":true,"file":"shot.png"})");
    // The name reaches the provider as it was sent, with no folder put in front.
    EXPECT_EQ(asked, "shot.png");
    EXPECT_EQ(Send(R"({"cmd":"screenshot","file":"shot.bmp"})")["error"], "screenshot: no GL context");
}

struct ShotTarget {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char* name;
    // Makes what the file name finds in `folder` (nothing, a file, a link...) and returns the name.
    fs::path (*prepare)(const fs::path& folder, const fs::path& elsewhere);
    // True if the reply must be ok with a PNG at the returned path, false if the request must be
    // refused.
    bool written;
};

class Screenshot : public DriverOutput, public ::testing::WithParamInterface<ShotTarget> {};

// Returns the whole file unconverted, or an empty string if it can't be opened.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A driver's file name may point anywhere: the picture goes only into a folder that exists, and only
// as a regular file there, never through a link, over a folder or into a device.
TEST_P(Screenshot, IsWrittenOnlyAsARegularFileInAnExistingFolder) {
    const fs::path shots = folder / "shots";
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(shots);
    fs::create_directories(elsewhere);
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // screenshot is tried.
    std::ofstream(elsewhere / "kept.txt") << "kept";
    // Uses the real PNG writer with a 2 by 2 picture, so the file rules are tested without drawing
    // a frame.
    Driver::Current().SetScreenshotProvider([](const fs::path& file, std::string& error) {
        return ImageFile::SavePng(file, PixelImage(2, 2), error);
    });
    const fs::path file = GetParam().prepare(shots, elsewhere);
    // Building the request through the JSON library quotes the path correctly whatever characters
    // the temporary folder has.
    const Driver::Reply reply = Send(nlohmann::json({{"cmd", "screenshot"}, {"file", file.string()}}).dump());
    EXPECT_EQ(reply["ok"], GetParam().written) << reply.dump();
    // The file is read back just on success: opening the fifo for reading would block, as nothing
    // writes to it.
    if (GetParam().written) {
        // A PNG file starts with one non-text byte and then the letters PNG, hence offset 1.
        EXPECT_EQ(Bytes(file).substr(1, 3), "PNG");
    }
    // These checks run for every target. The kept text would change if a write followed the link
    // to it, made.png would appear if a write followed the dangling link, and "missing" would
    // exist if the writer created folders.
    EXPECT_EQ(Bytes(elsewhere / "kept.txt"), "kept");
    EXPECT_FALSE(fs::exists(elsewhere / "made.png"));
    EXPECT_FALSE(fs::exists(shots / "missing"));
    EXPECT_TRUE(fs::is_directory(shots / "folder") || !fs::exists(shots / "folder"));
}

INSTANTIATE_TEST_SUITE_P(
    DriverOutput, Screenshot,
    ::testing::Values(
        ShotTarget{"NewFile", [](const fs::path& shots, const fs::path&) { return shots / "a.png"; }, true},
        ShotTarget{"OldFile",
                   [](const fs::path& shots, const fs::path&) {
                       // Left untouched, this file would have "n o" at offsets 1 to 3, so finding
                       // PNG there shows that the old content was replaced.
                       std::ofstream(shots / "a.png") << "an older picture, longer than the new one will be" << std::string(4096, 'x');
                       return shots / "a.png";
                   },
                   true},
        ShotTarget{"LinkToAFile",
                   [](const fs::path& shots, const fs::path& elsewhere) {
                       fs::create_symlink(elsewhere / "kept.txt", shots / "a.png");
                       return shots / "a.png";
                   },
                   false},
        ShotTarget{"LinkToNothingYet",
                   [](const fs::path& shots, const fs::path& elsewhere) {
                       // The link's target does not exist yet, so a plain existence check on the
                       // path, which follows links, would report nothing there.
                       fs::create_symlink(elsewhere / "made.png", shots / "a.png");
                       return shots / "a.png";
                   },
                   false},
        ShotTarget{"Folder",
                   [](const fs::path& shots, const fs::path&) {
                       fs::create_directories(shots / "folder");
                       return shots / "folder";
                   },
                   false},
        ShotTarget{"Fifo",
                   [](const fs::path& shots, const fs::path&) {
                       ::mkfifo((shots / "pipe").c_str(), 0600);
                       return shots / "pipe";
                   },
                   false},
        ShotTarget{"Device", [](const fs::path&, const fs::path&) { return fs::path("/dev/null"); }, false},
        ShotTarget{"MissingFolder", [](const fs::path& shots, const fs::path&) { return shots / "missing" / "a.png"; },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
