// TextureLibrary: registration, versions and the built-in Earth.
#include "engine/render/TextureLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/EarthTexture.h"

namespace engine {

void TextureLibrary::Register(const std::string& name, PixelImage image) {
    if (name.empty() || image.Empty()) {
        Log::Warning("TextureLibrary: [" + name + "] is empty, not registered");
        return;
    }
    makers.erase(name);
    entries[name] = {std::move(image), nextVersion++};
}

void TextureLibrary::Register(const std::string& name, std::function<PixelImage()> make) {
    if (name.empty() || !make) {
        Log::Warning("TextureLibrary: [" + name + "] has no picture, not registered");
        return;
    }
    entries.erase(name);
    makers[name] = std::move(make);
}

const TextureLibrary::Entry* TextureLibrary::Find(const std::string& name) {
    if (auto it = entries.find(name); it != entries.end()) return &it->second;
    if (auto it = makers.find(name); it != makers.end()) {
        const std::function<PixelImage()> make = std::move(it->second);
        makers.erase(it);
        Register(name, make());
        if (auto made = entries.find(name); made != entries.end()) return &made->second;
        return nullptr;
    }
    if (name == EarthTexture::kName) {
        Register(name, EarthTexture::Load());
        return &entries.at(name);
    }
    if (reportedMissing.insert(name).second) Log::Warning("TextureLibrary: [" + name + "] not registered, drawn plain");
    return nullptr;
}

}  // namespace engine
