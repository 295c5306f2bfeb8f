// DataFolder: where the game keeps its store, logs and other files of its own.
#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // The folder, created on the first ask after start or after Set.
    static const std::filesystem::path& Path();
    // Chooses the folder (the --data-dir option); an empty path goes back to the default.
    // Meant for start-up and tests: it races with a Path() on another thread.
    static void Set(std::filesystem::path path);
    static std::filesystem::path Join(std::string_view name);

    // $XDG_DATA_HOME/skyroutes, else $HOME/.local/share/skyroutes, else under the temp folder;
    // null or unusable values count as unset.
    static std::filesystem::path DefaultFor(const char* xdgDataHome, const char* home,
                                            const std::filesystem::path& temp);

private:
    struct State {
        std::mutex mutex;
        std::filesystem::path path;
        bool created = false;
    };
    static State& state();
    static std::filesystem::path Default();
    static void Create(State& s);
};

}  // namespace engine
