// JsonFile: whole-file text and JSON reads and atomic writes that report failures as text.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Every helper returns its failure as one line in *error; with a null error the line is logged
// instead, so that no failure goes unseen. None of them throws on a bad file.
class JsonFile {
public:
    // Larger files are refused rather than read into memory.
    static constexpr std::size_t kMaxReadBytes = 64u << 20;

    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::string* error = nullptr);
    // Replaces the file atomically: readers see the old or the new text, never a part.
    static bool WriteText(const std::filesystem::path& path, std::string_view text,
                          std::string* error = nullptr);

    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path,
                                                  std::string* error = nullptr);
    // indent < 0 writes one compact line.
    static bool WriteJson(const std::filesystem::path& path, const nlohmann::json& json,
                          int indent = 2, std::string* error = nullptr);

    // Removes the temp files that writes interrupted before their rename left in `folder`
    // (".<name>.tmp-<pid>-<n>"), each with a log line. Only for a folder no one writes to meanwhile.
    static void RemoveLeftovers(const std::filesystem::path& folder);

private:
    static void Report(std::string message, std::string* error);
};

}  // namespace engine
