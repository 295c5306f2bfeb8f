// DamagedFile: a file the program can no longer read is moved aside under a new name beside it,
// so that nothing writes over what a player or a maintainer may still recover from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DamagedFile {
public:
    // "<file>.damaged-<local date-time>", with "-2", "-3" ... when that name is taken.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // Renames the file to its aside name; the new path, or nullopt with the reason in *error.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string* error);
};

}  // namespace engine
