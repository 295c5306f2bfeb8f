// FontLibrary: the named faces and the search for a face's file.
#include "engine/render/FontLibrary.h"

#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;  // faces are looked up by drawers and registered at start-up
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> faces;
};

Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

// A file that exists settles the matter: if it does not load as a font, the result is null and
// fontconfig is not asked.
std::shared_ptr<const Font> FontLibrary::LoadFace(const std::filesystem::path& file, const std::string& pattern,
                                                  Match match) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) return Font::Load(file);
    const Matched matched = FcMatch(pattern);
    if (matched.file.empty()) return nullptr;
    // "DejaVu Sans:style=Bold" gives "DejaVu Sans"; a pattern without a colon is taken whole.
    const std::string family = pattern.substr(0, pattern.find(':'));
    // fontconfig may report several family names in one string, so the wanted name is searched for
    // within it.
    if (match == Match::SameFamily && matched.family.find(family) == std::string::npos) return nullptr;
    Log::Info("FontLibrary: [" + file.string() + "] missing, using [" + matched.file.string() + "] from fontconfig");
    return Font::Load(matched.file);
}

bool FontLibrary::Register(const std::string& name, const std::filesystem::path& file, const std::string& pattern) {
    // Loaded before the lock is taken, so that reading files or running fc-match does not hold up
    // Find.
    std::shared_ptr<const Font> face = LoadFace(file, pattern, Match::SameFamily);
    if (!face)
        Log::Warning("FontLibrary: [" + name + "] not found at [" + file.string() + "] nor by fontconfig as [" + pattern +
                     "], its glyphs are not drawn");
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    // A null face is stored too, so a failed registration replaces an earlier face of that name.
    r.faces[name] = face;
    return face != nullptr;
}

// The caller gets its own share of the face, which stays valid after UnregisterAll or a
// replacement.
std::shared_ptr<const Font> FontLibrary::Find(const std::string& name) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    const auto it = r.faces.find(name);
    return it == r.faces.end() ? nullptr : it->second;
}

void FontLibrary::UnregisterAll() {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    r.faces.clear();
}

FontLibrary::Matched FontLibrary::FcMatch(const std::string& pattern) {
    // Prints the family on one line and the file on the next, with no newline after the path, so
    // the path needs no trimming.
    const std::string command = "fc-match -f '%{family}\\n%{file}' '" + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    pclose(pipe);
    const std::size_t newline = output.find('\n');
    // No newline means no usable answer, as when fc-match is not installed; the empty result tells
    // LoadFace that nothing matched.
    if (newline == std::string::npos) return {};
    Matched matched{output.substr(0, newline), output.substr(newline + 1)};
    std::error_code ignored;
    if (matched.file.empty() || !std::filesystem::exists(matched.file, ignored)) return {};
    return matched;
}

}  // namespace engine
