// AppOptions: "--name value" and "--name=value" forms, each value checked before start-up.
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace skyroutes {

namespace {
// The largest width or height --size takes, in pixels; 16384 itself still passes.
constexpr int kMaxSide = 16384;
// One day, 86400 seconds. A whole number, so the cast to int in the --after message loses nothing.
constexpr double kMaxScreenshotAfter = 24.0 * 3600.0;
// Usage spells this limit out by hand, so the two must change together.
constexpr int kMaxQuitAfterFrames = 100'000'000;

// from_chars stops at the first character it cannot use, so "12x" is caught only by ptr falling
// short of the end. A leading space or plus sign fails, as does a minus when T is unsigned; a
// number too large for T comes back in ec.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// from_chars also reads "inf" and "nan" as doubles, hence the isfinite test. `out` may already
// hold such a value when this returns false.
bool ParseSeconds(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

std::optional<AppOptions::PixelSize> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    AppOptions::PixelSize size;
    // "1080x1920" splits into 1080 and 1920; "1080x1920x2" fails because "1920x2" is not a whole
    // number. Without the npos test a bare "540" would pass as both sides, since npos + 1 wraps
    // round to 0.
    if (x == std::string_view::npos || !ParseWhole(text.substr(0, x), size.width) ||
        !ParseWhole(text.substr(x + 1), size.height))
        return std::nullopt;
    if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide) return std::nullopt;
    return size;
}

std::string Bad(std::string_view option, std::string_view value, std::string_view wanted) {
    return std::string(option) + " needs " + std::string(wanted) + ", not \"" + std::string(value) + "\"";
}
}  // namespace

// A new option needs more than its line here: a flag goes into IsFlag and SetFlag, an option with
// a value into TakesValue and SetValue.
std::string AppOptions::Usage() {
    return "Usage: skyroutes [options]\n"
           "  --driver              answer JSON commands, one a line, on stdin/stdout\n"
           "  --headless            run without a window; time moves only as driven\n"
           "  --data-dir DIR        keep the store, logs and records in DIR\n"
           "  --seed N              seed the random generator (0 to 4294967295)\n"
           "  --clock-offset S      shift the wall clock by S seconds (may be negative)\n"
           "  --start-scene NAME    open this scene first\n"
           "  --size WxH            window size (default 540x960), or the headless screen (1080x1920)\n"
           "  --screenshot FILE     write a PNG of the frame after --after seconds, then exit\n"
           "  --after S             seconds of game time before the screenshot (default 0)\n"
           "  --country-host HOST   ask this host (name[:port]) for the user's country\n"
           "  --services-config F   answer ads and remote configuration as the JSON file F says\n"
           "  --quit-after-frames N quit after N frames of the start scene (1 to 100000000)\n"
           "  --show-touches        draw a marker under the pointer (for recordings)\n"
           "  --frame-stats         print the shown frames' times and draw calls at exit\n"
           "  --help                show this text\n";
}

void AppOptions::SetFlag(std::string_view option) {
    if (option == "--driver") driver = true;
    if (option == "--headless") headless = true;
    if (option == "--show-touches") showTouches = true;
    if (option == "--frame-stats") frameStats = true;
    if (option == "--help" || option == "-h") help = true;
}

bool AppOptions::IsFlag(std::string_view option) {
    return option == "--driver" || option == "--headless" || option == "--show-touches" || option == "--help" ||
           option == "--frame-stats" || option == "-h";
}

// --size has no test of its own in SetValue but is its last branch, so a name added here without a
// branch there would be parsed as a size.
bool AppOptions::TakesValue(std::string_view option) {
    return option == "--data-dir" || option == "--seed" || option == "--clock-offset" || option == "--start-scene" ||
           option == "--size" || option == "--screenshot" || option == "--after" ||
           option == "--country-host" || option == "--services-config" || option == "--quit-after-frames";
}

// Success is read from `error` being empty, so it must come in empty. A bad value may still be
// stored, which does no harm because Parse then drops the whole object.
bool AppOptions::SetValue(std::string_view option, std::string_view value, std::string& error) {
    if (option == "--data-dir") {
        // "--data-dir=" gets here with an empty value; stored without complaint, it would look the
        // same as the option not being given.
        if (value.empty()) error = "--data-dir needs a folder";
        dataDir = value;
    } else if (option == "--seed") {
        std::uint32_t parsed = 0;
        if (!ParseWhole(value, parsed)) error = Bad(option, value, "a whole number from 0 to 4294967295");
        seed = parsed;
    } else if (option == "--clock-offset") {
        if (!ParseSeconds(value, clockOffsetSeconds)) error = Bad(option, value, "a number of seconds");
    } else if (option == "--start-scene") {
        if (value.empty()) error = "--start-scene needs a scene name";
        startScene = value;
    } else if (option == "--screenshot") {
        if (value.empty()) error = "--screenshot needs a file";
        screenshot = value;
    } else if (option == "--after") {
        // Remembered apart from the number, since "--after 0" equals the default and Consistent
        // could not otherwise tell that it was given.
        afterGiven = true;
        if (!ParseSeconds(value, screenshotAfterSeconds) || screenshotAfterSeconds < 0.0 ||
            screenshotAfterSeconds > kMaxScreenshotAfter)
            error = Bad(option, value, "seconds from 0 to " + std::to_string(static_cast<int>(kMaxScreenshotAfter)));
    } else if (option == "--quit-after-frames") {
        int frames = 0;
        if (!ParseWhole(value, frames) || frames < 1 || frames > kMaxQuitAfterFrames)
            error = Bad(option, value, "a whole number of frames from 1 to " + std::to_string(kMaxQuitAfterFrames));
        quitAfterFrames = frames;
    } else if (option == "--services-config") {
        if (value.empty()) error = "--services-config needs a file";
        servicesConfig = value;
    } else if (option == "--country-host") {
        if (value.empty()) error = "--country-host needs a host name";
        countryHost = value;
    } else if (!(screenSize = ParseSize(value))) {  // --size
        error = Bad(option, value, "WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxSide));
    }
    return error.empty();
}

// Stops at the first bad argument. A repeated option overwrites the earlier one: "--seed 1 --seed
// 2" leaves 2.
std::optional<AppOptions> AppOptions::Parse(std::span<const std::string_view> args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i];
        std::optional<std::string_view> value;
        // Only the first '=' splits, so "--data-dir=a=b" names the folder "a=b".
        if (const std::size_t eq = option.find('='); option.starts_with("--") && eq != std::string_view::npos) {
            value = option.substr(eq + 1);
            option = option.substr(0, eq);
        }
        // A flag written with a value, as in "--driver=1", falls through to the "takes no value"
        // error below.
        if (IsFlag(option) && !value) {
            options.SetFlag(option);
            continue;
        }
        if (!TakesValue(option)) {
            error = IsFlag(option) ? std::string(option) + " takes no value"
                                   : "unknown option \"" + std::string(option) + "\"";
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 == args.size()) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, which lets "--clock-offset -30"
            // work; it also means "--data-dir --headless" names a folder "--headless".
            value = args[++i];
        }
        if (!options.SetValue(option, *value, error)) return std::nullopt;
    }
    // Checked after the loop, so the order of the options does not matter.
    if (!options.Consistent(error)) return std::nullopt;
    return options;
}

// A later failed check overwrites the message of an earlier one: --driver, --screenshot and
// --quit-after-frames together report only the last line's conflict.
bool AppOptions::Consistent(std::string& error) const {
    if (afterGiven && screenshot.empty()) error = "--after needs --screenshot";
    if (!screenshot.empty() && driver) error = "--screenshot does not go with --driver (it has a screenshot command)";
    if (quitAfterFrames && driver) error = "--quit-after-frames does not go with --driver (it has a quit command)";
    if (frameStats && headless) error = "--frame-stats needs a window: headless frames are not shown";
    if (quitAfterFrames && !screenshot.empty()) error = "--quit-after-frames does not go with --screenshot";
    return error.empty();
}

}  // namespace skyroutes
