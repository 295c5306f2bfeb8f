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
    entries[name] = {std::move(image), nextVersion++};
}

const TextureLibrary::Entry* TextureLibrary::Find(const std::string& name) {
    if (auto it = entries.find(name); it != entries.end()) return &it->second;
    if (name == EarthTexture::kName) {
        Register(name, EarthTexture::Load());
        return &entries.at(name);
    }
    if (reportedMissing.insert(name).second) Log::Warning("TextureLibrary: [" + name + "] not registered, drawn plain");
    return nullptr;
}

}  // namespace engine
