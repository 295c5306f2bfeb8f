// TextureLibrary: the pictures that materials, sprites and UI images name by their texture string.
// The game registers the ones it draws itself (badges, icons); "earth" (EarthTexture) is built in
// and loaded on first use; the game's own pictures can be registered as makers, painted on first
// use too, so a run that draws nothing (a headless one) never paints them. Each registration gets a
// new version, so drawers know to upload again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/render/PixelImage.h"

namespace engine {

class TextureLibrary : public Service {
public:
    struct Entry {
        PixelImage image;
        std::uint64_t version = 0;
    };

    static TextureLibrary& Current() { return Application::Current().GetService<TextureLibrary>(); }

    // Replaces any picture of that name. An empty picture or name is logged and ignored.
    void Register(const std::string& name, PixelImage image);
    // Paints the picture with `make` the first time it is found.
    void Register(const std::string& name, std::function<PixelImage()> make);
    // Null for a name nothing registered (logged once per name).
    const Entry* Find(const std::string& name);

private:
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::string, std::function<PixelImage()>> makers;
    std::unordered_set<std::string> reportedMissing;
    std::uint64_t nextVersion = 1;
};

}  // namespace engine
