// FontFamily: finding the DejaVu files and answering metrics from the matching face.
#include "engine/render/FontFamily.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

FontFamily::FontFamily(std::shared_ptr<const Font> regularFace, std::shared_ptr<const Font> boldFace)
    : regularFace(std::move(regularFace)), boldFace(boldFace ? std::move(boldFace) : this->regularFace) {}

std::shared_ptr<const FontFamily> FontFamily::DejaVuSans() {
    static const std::shared_ptr<const FontFamily> family = [] () -> std::shared_ptr<const FontFamily> {
        std::shared_ptr<const Font> regular = LoadFace(kRegularFile, "DejaVu Sans:style=Book");
        if (!regular) {
            Log::Error("FontFamily: DejaVu Sans not found, text is not drawn");
            return nullptr;
        }
        return std::make_shared<FontFamily>(regular, LoadFace(kBoldFile, "DejaVu Sans:style=Bold"));
    }();
    return family;
}

std::shared_ptr<const Font> FontFamily::LoadFace(const std::filesystem::path& file, const std::string& pattern) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) return Font::Load(file);
    const std::filesystem::path matched = FcMatch(pattern);
    if (matched.empty()) return nullptr;
    Log::Info("FontFamily: [" + file.string() + "] missing, using [" + matched.string() + "] from fontconfig");
    return Font::Load(matched);
}

std::filesystem::path FontFamily::FcMatch(const std::string& pattern) {
    const std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    pclose(pipe);
    std::error_code ignored;
    return !output.empty() && std::filesystem::exists(output, ignored) ? std::filesystem::path(output)
                                                                       : std::filesystem::path();
}

}  // namespace engine
