// The skyroutes executable: options, then the launcher.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
    // Skips the program name; the views point into argv's own strings, which last as long as main.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    std::optional<skyroutes::AppOptions> options = skyroutes::AppOptions::Parse(args, error);
    // Checked before any use of options, which is empty when parsing fails.
    if (!options) {
        std::cerr << "skyroutes: " << error << "\nRun \"skyroutes --help\" for the options.\n";
        return 2;
    }
    if (options->help) {
        std::cout << skyroutes::AppOptions::Usage();
        return 0;
    }
    // Hands the options over, so they are not read again here.
    return skyroutes::Launcher(std::move(*options)).Run();
}
