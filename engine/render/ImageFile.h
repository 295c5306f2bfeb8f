// ImageFile: reading pictures (PNG, JPEG...) into RGBA and writing PNG files, through stb_image.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"

namespace engine {

class ImageFile {
public:
    // Nothing, with a log line, when the file is missing or not a picture stb_image reads.
    static std::optional<PixelImage> Load(const std::filesystem::path& file);
    // False with `error` set when the picture is empty or the file cannot be written. The file is
    // written only as a regular file in a folder that exists (RegularFile).
    static bool SavePng(const std::filesystem::path& file, const PixelImage& image, std::string& error);
};

}  // namespace engine
