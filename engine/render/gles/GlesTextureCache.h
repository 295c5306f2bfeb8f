// GlesTextureCache: GPU textures for the pictures of the TextureLibrary that meshes and large
// sprites name, uploaded on first use and again when the library's version of them changes. Once
// uploaded, the library may release its pixels (GL holds a copy); a new cache makes them again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/TextureLibrary.h"
#include "engine/render/gles/GlesTexture.h"

namespace engine {

class GlesTextureCache {
public:
    GlesTextureCache();

    // The picture of that name; a white texel for "" and for names the library does not know.
    const GlesTexture& Get(const std::string& name, TextureLibrary& library);

private:
    struct Entry {
        std::unique_ptr<GlesTexture> texture;
        std::uint64_t version = 0;
    };
    GlesTexture white;
    std::unordered_map<std::string, Entry> textures;
};

}  // namespace engine
