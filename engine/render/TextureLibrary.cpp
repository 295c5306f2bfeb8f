// TextureLibrary: registration, versions, making and releasing pixels, and the built-in Earth.
#include "engine/render/TextureLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/EarthTexture.h"
#include "engine/render/FadeTexture.h"

namespace engine {

namespace {

// The pictures the engine makes itself, found by name without being registered; none for others.
std::function<PixelImage()> BuiltIn(const std::string& name) {
    if (name == EarthTexture::kName) return [] { return EarthTexture::Load(); };
    if (name == FadeTexture::kOpaqueTop) return [] { return FadeTexture::Make(FadeTexture::Edge::Top); };
    if (name == FadeTexture::kOpaqueBottom) return [] { return FadeTexture::Make(FadeTexture::Edge::Bottom); };
    return {};
}

}  // namespace

bool TextureLibrary::Has(const std::string& name) const { return pictures.contains(name) || BuiltIn(name); }

void TextureLibrary::Register(const std::string& name, PixelImage image) {
    if (name.empty() || image.Empty()) {
        Log::Warning("TextureLibrary: [" + name + "] is empty, not registered");
        return;
    }
    pictures[name] = {{std::move(image), nextVersion++}, {}};
}

void TextureLibrary::Register(const std::string& name, std::function<PixelImage()> make) {
    if (name.empty() || !make) {
        Log::Warning("TextureLibrary: [" + name + "] has no picture, not registered");
        return;
    }
    pictures[name] = {{}, std::move(make)};
    reportedEmpty.erase(name);
}

bool TextureLibrary::Make(const std::string& name, Picture& picture) {
    PixelImage made = picture.make();
    if (made.Empty()) {
        if (reportedEmpty.insert(name).second)
            Log::Warning("TextureLibrary: [" + name + "] was made empty, drawn plain until it can be made");
        return false;
    }
    picture.entry.image = std::move(made);
    if (picture.entry.version == 0) picture.entry.version = nextVersion++;
    return true;
}

// A maker may find other pictures (a rendered picture draws textured meshes), which can add
// entries: the picture is held by reference, which stays valid, not by iterator.
const TextureLibrary::Entry* TextureLibrary::Find(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end())
        if (std::function<PixelImage()> make = BuiltIn(name)) it = pictures.emplace(name, Picture{{}, std::move(make)}).first;
    if (it == pictures.end()) {
        if (reportedMissing.insert(name).second)
            Log::Warning("TextureLibrary: [" + name + "] not registered, drawn plain");
        return nullptr;
    }
    Picture& picture = it->second;
    if (picture.entry.image.Empty() && !Make(name, picture)) return nullptr;
    return &picture.entry;
}

std::uint64_t TextureLibrary::Version(const std::string& name) const {
    const auto it = pictures.find(name);
    return it == pictures.end() ? 0 : it->second.entry.version;
}

void TextureLibrary::Release(const std::string& name) {
    const auto it = pictures.find(name);
    if (it != pictures.end() && it->second.make) it->second.entry.image = PixelImage();
}

}  // namespace engine
