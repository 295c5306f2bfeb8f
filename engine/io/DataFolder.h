// DataFolder: where the game keeps its store, logs and other files of its own.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class DataFolder {
public:
    // The folder, created on the first ask after start or after Set. The default folder falls back
    // to one under the temp folder when it cannot be made; a chosen one stays as chosen.
    static const std::filesystem::path& Path();
    // Chooses the folder (the --data-dir option); an empty path goes back to the default.
    // Meant for start-up and tests: it races with a Path() on another thread.
    static void Set(std::filesystem::path path);
    // Whether Path() is a folder, made if need be; if not, `problem` says why in one line.
    static bool Usable(std::string& problem);
    static std::filesystem::path Join(std::string_view name);
    // Raised on the writing thread after a store commit or a JSON file reached the disk, for a
    // platform whose disk is only a copy of the real one (a page's IndexedDB).
    static inline Event<> written;

    // $XDG_DATA_HOME/skyroutes, else $HOME/.local/share/skyroutes, else under the temp folder;
    // null or unusable values count as unset.
    static std::filesystem::path DefaultFor(const char* xdgDataHome, const char* home,
                                            const std::filesystem::path& temp);

private:
    struct State {
        std::mutex mutex;
        std::filesystem::path path;
        bool chosen = false;
        bool created = false;
        std::string problem;  // why the chosen folder cannot be used
    };
    static State& state();
    static std::filesystem::path Default();
    static void Create(State& s);
};

}  // namespace engine
