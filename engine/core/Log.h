// Log: the engine's debug log. Lines go to stderr and, once a file is set, to the log file in the
// data folder; the last lines are also kept for the automation interface and for tests.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends every later line to this file (created with its folder when missing).
    static void SetFile(const std::filesystem::path& file);
    // Silences stderr (tests that provoke errors on purpose keep their output readable).
    static void SetEchoToStderr(bool echo);

    // Lines written since the last call, oldest first, as "Info: text" etc.
    static std::vector<std::string> TakeRecent();
    // Every line still kept (at most the last few thousand), without taking them.
    static std::vector<std::string> Recent();
    static void ClearRecent();
    static bool Contains(std::string_view fragment);

    // Outside text made fit for one log line: at most `maxBytes` of it, with line breaks, control
    // and non-ASCII bytes and backslashes escaped, and the whole size named when it was cut.
    static std::string Excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);
    static constexpr std::size_t kExcerptBytes = 160;

private:
    static constexpr std::size_t kMaxKept = 4096;
    struct State {
        std::mutex mutex;
        std::ofstream file;
        bool echo = true;
        std::deque<std::string> recent;
        std::size_t taken = 0;  // how many of `recent` TakeRecent already returned
    };
    static State& state();
};

}  // namespace engine
