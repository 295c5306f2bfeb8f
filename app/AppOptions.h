// AppOptions: the command line of the skyroutes executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skyroutes {

class AppOptions {
public:
    bool driver = false;
    bool headless = false;
    bool help = false;
    bool showTouches = false;             // the cursor under the pointer is drawn
    bool frameStats = false;              // FrameStats' line on stdout at exit
    std::filesystem::path dataDir;        // empty: the user's data folder
    std::optional<std::uint32_t> seed;    // none: a fresh seed every run
    double clockOffsetSeconds = 0.0;
    struct PixelSize {
        int width = 0;
        int height = 0;
    };

    std::string startScene;               // empty: the placeholder scene
    std::string countryHost;              // empty: the IP-to-country host of the publisher settings
    std::filesystem::path servicesConfig; // empty: the stand-in services answer as the settings say
    std::optional<PixelSize> screenSize;  // none: the window's or the headless screen's default
    std::filesystem::path screenshot;     // empty: no picture; else a PNG written `after` seconds in
    double screenshotAfterSeconds = 0.0;
    std::optional<int> quitAfterFrames;   // none: the run's usual end; else quit after that many frames

    // The options after the program name; nullopt with `error` set when one is unknown or bad.
    static std::optional<AppOptions> Parse(std::span<const std::string_view> args, std::string& error);
    static std::string Usage();

private:
    // Reads the value of one option that takes one; false with `error` set when it is bad.
    bool SetValue(std::string_view option, std::string_view value, std::string& error);
    void SetFlag(std::string_view option);
    static bool IsFlag(std::string_view option);
    static bool TakesValue(std::string_view option);
    // Checks what only the whole command line can tell; false with `error` set.
    bool Consistent(std::string& error) const;
    bool afterGiven = false;
};

}  // namespace skyroutes
