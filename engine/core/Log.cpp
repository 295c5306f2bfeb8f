/*
 * Turns each message into one prefixed line and, under a single mutex, sends it to stderr, the
 * open file and a bounded deque. The taken count marks how far TakeRecent has read into that
 * deque, so Write and ClearRecent adjust it whenever lines leave the front.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (c >= 0x20 && c < 0x7f) {
        out += static_cast<char>(c);
        return;
    }
    // The unsigned parameter keeps both halves within 0 to 15: byte 0xe9 is written as \xe9.
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
}
}  // namespace

Log::State& Log::state() {
    // Built on first use, so code running during static initialisation can already log.
    static State s;
    return s;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string line = std::string(LevelName(level)) + ": " + std::string(message);
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::cerr << line << '\n';
    // Flushed per line, so lines already written are not left in the stream's buffer if the
    // process dies.
    if (s.file.is_open()) s.file << line << '\n' << std::flush;
    s.recent.push_back(std::move(line));
    if (s.recent.size() > kMaxKept) {
        s.recent.pop_front();
        // Indexes shift down by one when the oldest line goes: with 4000 taken, the first unread
        // line moves from 4000 to 3999. At zero, the dropped line was never taken and TakeRecent
        // will not return it.
        if (s.taken > 0) --s.taken;
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
    // Written straight to stderr, since Warning would lock the mutex this function already holds.
    if (!s.file.is_open()) std::cerr << "Warning: Log: cannot open log file " << file << '\n';
}

void Log::SetEchoToStderr(bool echo) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<std::string> Log::TakeRecent() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> lines(s.recent.begin() + static_cast<std::ptrdiff_t>(s.taken), s.recent.end());
    s.taken = s.recent.size();
    return lines;
}

std::vector<std::string> Log::Recent() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return {s.recent.begin(), s.recent.end()};
}

void Log::ClearRecent() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
    s.taken = 0;
}

std::string Log::Excerpt(std::string_view text, std::size_t maxBytes) {
    // The limit counts source bytes, so escaping can make the result up to four times as long. A
    // 200-byte text cut at 160 ends in "... (200 bytes)".
    const std::string_view shown = text.substr(0, maxBytes);
    std::string out;
    out.reserve(shown.size() + 24);
    for (const char c : shown) AppendEscaped(out, static_cast<unsigned char>(c));
    if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool Log::Contains(std::string_view fragment) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.recent)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
