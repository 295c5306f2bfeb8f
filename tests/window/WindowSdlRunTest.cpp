// The real executable in a window under the display the suite runs on (Xvfb in CI): a timed run
// of the game scene that writes its screenshot with the globe in it, a driven window whose
// screenshots read the last frame at any time, and the message and exit code of a start without
// a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "DriverProcess.h"
#include "TempFolder.h"
#include "engine/render/ImageFile.h"

namespace {

using e2e::TempFolder;
using nlohmann::json;

// Each test starts the executable as a child process on its own temporary data folder and judges
// it from outside, by exit code, output streams, driver replies and the PNG files it writes.
// WindowArgs gives the shared command line, to which a test adds a timed screenshot or driver
// mode. Pictures are loaded once the process has ended, and Survey reduces the globe pictures to
// colour shares, so those checks hold without a reference image.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// There is no --headless here, so these arguments ask for a real window, "270x480" in size.
// Callers append their own flags to the returned copy.
std::vector<std::string> WindowArgs(const TempFolder& folder) {
    return {"--data-dir", folder.path.string(), "--seed", "3", "--start-scene", "Game", "--size",
            std::to_string(kWidth) + "x" + std::to_string(kHeight)};
}

// The two shares run from 0 to 1 and may add up to less than 1, since greys and other colours
// count for neither.
struct Colours {
    int distinct = 0;
    double ocean = 0.0;  // parts of the picture
    double land = 0.0;   // green or brown
};

// A pixel is never both ocean and land: ocean needs blue at least equal to green, land needs green
// more than 10 above blue. For example (40, 90, 160) is ocean, as 160 > 60 and 160 >= 90, while
// the brown (150, 110, 70) is land through the second test, as 150 > 90 and 110 > 80.
Colours Survey(const engine::PixelImage& image) {
    std::set<std::tuple<int, int, int>> distinct;
    int ocean = 0;
    int land = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            const int r = p[0], g = p[1], b = p[2];
            distinct.emplace(r, g, b);
            if (b > r + 20 && b >= g) ++ocean;
            if ((g > r && g > b + 10) || (r > b + 20 && g > b + 10)) ++land;
        }
    // The cast makes the divisions below floating point; with integers every share short of the
    // whole picture would be 0. At 270x480 a share of 0.05 is 6480 of 129600 pixels.
    const double pixels = static_cast<double>(image.width) * image.height;
    return {static_cast<int>(distinct.size()), ocean / pixels, land / pixels};
}

TEST(WindowSdlRun, ATimedRunDrawsTheGlobeAndWritesItsScreenshot) {
    TempFolder folder;
    const e2e::fs::path picture = folder.path / "after.png";
    std::vector<std::string> args = WindowArgs(folder);
    args.insert(args.end(), {"--screenshot", picture.string(), "--after", "2.5"});
    std::string out;
    ASSERT_EQ(e2e::DriverProcess::RunToExit(args, folder.Stderr(), &out), 0) << folder.StderrText();
    const std::optional<engine::PixelImage> image = engine::ImageFile::Load(picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    const Colours colours = Survey(*image);
    EXPECT_GT(colours.distinct, 2) << "the picture is blank";
    EXPECT_GT(colours.ocean, 0.05) << "no ocean blue";
    EXPECT_GT(colours.land, 0.05) << "no green or brown land";
    EXPECT_TRUE(e2e::fs::exists(folder.path / "prefs.sqlite"));
}

TEST(WindowSdlRun, ADrivenWindowAdvancesOnlyWhenToldAndCapturesItsLastFrameAtAnyTime) {
    TempFolder folder;
    std::vector<std::string> args = WindowArgs(folder);
    args.push_back("--driver");
    e2e::DriverProcess game(args, folder.Stderr());
    const json first = game.Send(R"({"cmd":"advance","seconds":1.0})");
    EXPECT_EQ(first["frame"], 61) << first;  // the loading frame and sixty driven ones, whatever the wall clock did
    const e2e::fs::path a = folder.path / "a.png", b = folder.path / "b.png";
    ASSERT_EQ(game.Send(json({{"cmd", "screenshot"}, {"file", a.string()}}).dump())["ok"], true);
    EXPECT_EQ(game.Send(R"({"cmd":"store.get","key":"nothing"})")["missing"], true);  // no frame runs
    ASSERT_EQ(game.Send(json({{"cmd", "screenshot"}, {"file", b.string()}}).dump())["ok"], true);
    // Asking for zero frames reads the counter without moving it. Still 61, it shows that neither
    // the screenshots nor the store query ran a frame.
    EXPECT_EQ(game.Send(R"({"cmd":"frames","count":0})")["frame"], 61);
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})"), json({{"ok", true}}));
    EXPECT_EQ(game.Wait(), 0) << folder.StderrText();

    const std::optional<engine::PixelImage> before = engine::ImageFile::Load(a);
    const std::optional<engine::PixelImage> later = engine::ImageFile::Load(b);
    ASSERT_TRUE(before && later);
    EXPECT_GT(Survey(*before).ocean, 0.05) << "no globe";
    EXPECT_EQ(before->pixels, later->pixels);
}

// The player who starts the game twice sees why the second window does not play, in the alert
// colour, and the first copy's session goes on untouched.
TEST(WindowSdlRun, ASecondCopyInAWindowShowsWhyItDoesNotStartAndExitsNonZero) {
    TempFolder folder;
    e2e::DriverProcess first({"--driver", "--headless", "--data-dir", folder.path.string()}, folder.path / "first.txt");
    // Waiting for this reply makes sure the first copy is up before the second starts, so it is
    // settled which of them finds the folder taken.
    ASSERT_EQ(first.Send(R"({"cmd":"advance","seconds":0.5})")["ok"], true);
    std::vector<std::string> args = WindowArgs(folder);
    args.push_back("--driver");
    e2e::DriverProcess second(args, folder.Stderr());
    const std::string line = "the game is already running in the data folder [" + folder.path.string() + "]";
    // The refused copy still answers the driver, and the notice is the only text it shows.
    const json texts = second.Send(R"({"cmd":"texts"})")["texts"];
    ASSERT_EQ(texts.size(), 1u) << texts;
    EXPECT_EQ(texts[0]["text"], line);
    const e2e::fs::path picture = folder.path / "notice.png";
    ASSERT_EQ(second.Send(json({{"cmd", "screenshot"}, {"file", picture.string()}}).dump())["ok"], true);
    EXPECT_EQ(second.Send(R"({"cmd":"quit"})"), json({{"ok", true}}));
    // Exit code 3 tells a folder in use apart from the 1 of a missing display.
    EXPECT_EQ(second.Wait(), 3) << folder.StderrText();

    const std::optional<engine::PixelImage> image = engine::ImageFile::Load(picture);
    ASSERT_TRUE(image);
    int alert = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->Pixel(x, y);
            // Each channel may differ by up to 23, so red passes from 206 to 252 around 0xE5
            // (229). The bytes are promoted to int before subtracting, so a darker pixel gives a
            // negative difference rather than wrapping round.
            alert += std::abs(p[0] - 0xE5) < 24 && std::abs(p[1] - 0x48) < 24 && std::abs(p[2] - 0x4D) < 24;
        }
    EXPECT_GT(alert, 50) << "no text in the alert colour";
    // Asked after the second copy has exited, so a reply shows that the first outlived it.
    EXPECT_EQ(first.Send(R"({"cmd":"scene"})")["ok"], true);
    EXPECT_EQ(first.Send(R"({"cmd":"quit"})"), json({{"ok", true}}));
    EXPECT_EQ(first.Wait(), 0);
}

TEST(WindowSdlRun, WithoutADisplayItSaysHowToRunAndExitsNonZero) {
    // These go before the process starts, so that SDL finds neither an X11 nor a Wayland display
    // and no driver forced by name.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    TempFolder folder;
    std::string out;
    EXPECT_EQ(e2e::DriverProcess::RunToExit(WindowArgs(folder), folder.Stderr(), &out), 1);
    const std::string text = folder.StderrText();
    EXPECT_NE(text.find("skyroutes: no display found ("), std::string::npos) << text;
    EXPECT_NE(text.find("run with --headless, or under a virtual display such as xvfb-run"), std::string::npos) << text;
    // The message belongs on stderr alone; stdout stays empty.
    EXPECT_EQ(out, "");
}

}  // namespace
