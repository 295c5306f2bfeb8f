// GlesTextureCache: lookups and uploads by library version.
#include "engine/render/gles/GlesTextureCache.h"

namespace engine {

GlesTextureCache::GlesTextureCache() {
    PixelImage texel(1, 1);
    texel.pixels = {255, 255, 255, 255};
    white.Upload(texel, false, TextureWrap::Clamp);
}

const GlesTexture& GlesTextureCache::Get(const std::string& name, TextureLibrary& library) {
    if (name.empty()) return white;
    // Asked by version first: the library may have released the pixels this texture holds.
    if (auto it = textures.find(name); it != textures.end() && it->second.version == library.Version(name))
        return *it->second.texture;
    const TextureLibrary::Entry* picture = library.Find(name);
    if (!picture) return white;
    Entry& entry = textures[name];
    if (!entry.texture) entry.texture = std::make_unique<GlesTexture>();
    entry.version = picture->version;
    // Repeat across u: a globe's map meets itself at the date line. The pixels go before the
    // smaller levels are made, so the two are never held at once.
    entry.texture->Upload(picture->image, true, TextureWrap::Repeat, [&] { library.Release(name); });
    return *entry.texture;
}

}  // namespace engine
