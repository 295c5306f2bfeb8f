// ImageFile: stb_image and stb_image_write, compiled here and nowhere else.
#include "engine/render/ImageFile.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/RegularFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

std::optional<PixelImage> ImageFile::Load(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for kChannels makes stb_image convert whatever the file holds to that layout;
    // channels receives the file's own count and plays no further part.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, PixelImage::kChannels);
    if (!data) {
        Log::Warning("ImageFile: [" + file.string() + "] not read: " + stbi_failure_reason());
        return std::nullopt;
    }
    PixelImage image(width, height);
    // The length comes from the destination, so this relies on PixelImage sizing pixels to width *
    // height * kChannels bytes, the tightly packed size stb_image returns.
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

bool ImageFile::SavePng(const std::filesystem::path& file, const PixelImage& image, std::string& error) {
    if (image.Empty()) {
        error = "the picture is empty";
        return false;
    }
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer stb_image_write takes;
    // the string arrives through context.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    const int stride = image.width * PixelImage::kChannels;
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, PixelImage::kChannels, image.pixels.data(), stride)) {
        error = "the picture could not be encoded";
        return false;
    }
    // The file is touched only once the whole PNG has been encoded in memory, so a failed encoding
    // leaves an existing file as it was.
    return RegularFile::Write(file, png, error);
}

}  // namespace engine
