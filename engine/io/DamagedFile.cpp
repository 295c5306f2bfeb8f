// DamagedFile: names carry the local time of the move, so several set aside over time stay apart.
#include "engine/io/DamagedFile.h"

#include <ctime>
#include <system_error>

namespace engine {

namespace {

// Eight digits, a hyphen and six digits make 15 characters, well within the buffer. localtime_r
// fills the caller's struct, where localtime would share one between threads.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The error_code form does not throw; a check that fails counts as "not there".
bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

}  // namespace

std::filesystem::path DamagedFile::AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    std::filesystem::path candidate = base;
    // The stamp only resolves seconds, so names can clash: with the base and "-2" taken, the third
    // file gets "-3".
    for (int n = 2; Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::optional<std::filesystem::path> DamagedFile::SetAside(const std::filesystem::path& file, std::string* error) {
    const std::filesystem::path aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (!ec) return aside;
    if (error) *error = ec.message();
    return std::nullopt;
}

}  // namespace engine
