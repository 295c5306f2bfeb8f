// DataFolder: default location rules and lazy creation of the game's own folder.
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kFolderName = "skyroutes";

// XDG asks for relative values to be ignored; they would resolve against the current folder.
bool IsUsableBase(const char* value) {
    return value != nullptr && *value != '\0' && std::filesystem::path(value).is_absolute();
}

std::filesystem::path TempBase() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : temp;
}
}  // namespace

DataFolder::State& DataFolder::state() {
    static State s;
    return s;
}

std::filesystem::path DataFolder::DefaultFor(const char* xdgDataHome, const char* home,
                                             const std::filesystem::path& temp) {
    if (IsUsableBase(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kFolderName;
    if (IsUsableBase(home)) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    return temp / kFolderName;
}

std::filesystem::path DataFolder::Default() {
    return DefaultFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), TempBase());
}

// A chosen folder is not replaced: the game's data would be kept where the player did not ask.
void DataFolder::Create(State& s) {
    s.problem.clear();
    std::error_code ec;
    std::filesystem::create_directories(s.path, ec);
    if (!ec && std::filesystem::is_directory(s.path, ec)) return;
    const bool isFile = std::filesystem::exists(s.path, ec) && !std::filesystem::is_directory(s.path, ec);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
    std::string problem(1, '[');
    problem += s.path.string();
    problem += isFile ? "] is not a folder" : "] cannot be created (" + ec.message() + ")";
    if (s.chosen) {
        s.problem = std::move(problem);
        return;
    }
    std::filesystem::path fallback = TempBase() / kFolderName;
    Log::Warning("DataFolder: " + problem + ", using [" + fallback.string() + "]");
    s.path = fallback;
    std::filesystem::create_directories(s.path, ec);
}

const std::filesystem::path& DataFolder::Path() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.created) return s.path;
    if (s.path.empty()) s.path = Default();
    Create(s);
    s.created = true;
    return s.path;
}

void DataFolder::Set(std::filesystem::path path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Made absolute now so that a later change of the working folder does not move it.
    std::error_code ec;
    s.chosen = !path.empty();
    s.path = path.empty() ? path : std::filesystem::absolute(path, ec);
    if (ec) s.path = std::move(path);
    s.created = false;
}

bool DataFolder::Usable(std::string& problem) {
    Path();
    State& s = state();
    std::lock_guard lock(s.mutex);
    problem = s.problem;
    return problem.empty();
}

std::filesystem::path DataFolder::Join(std::string_view name) { return Path() / name; }

}  // namespace engine
