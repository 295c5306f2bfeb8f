// RegularFile: writes bytes to a path that someone outside the game named (the automation
// interface's screenshot file): only into a folder that exists, and only as a regular file there.
// A link is not followed, and a folder, device or pipe at the path is left alone.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class RegularFile {
public:
    // Creates or replaces the file's content; false with `error` set when it cannot or may not.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Writes every byte to an open descriptor, on through interrupted writes; false when one fails.
    static bool WriteAll(int fd, std::string_view bytes);
};

}  // namespace engine
