// TextureLibrary: the pictures that materials, sprites and UI images name by their texture string.
// The game registers the ones it draws itself (badges, icons); "earth" (EarthTexture) and the edge
// fades (FadeTexture) are built in and made on first use; the game's own pictures can be registered
// as makers, painted on first use too, so a run that draws nothing (a headless one) never paints
// them. Each registration gets a new version, so drawers know to upload again. A picture that can
// be made again (a maker's, the Earth) may have its pixels released once a drawer holds its own
// copy: a new GL context is rare, and the decoded Earth alone is 8 MiB. A maker that cannot make
// its picture yet (one rendered by a drawer that is not there) gives an empty one and is asked
// again next time.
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
    // Null for a name nothing registered (logged once per name), and while its maker gives nothing
    // (logged once). Released pixels are made again, under the same version.
    const Entry* Find(const std::string& name);
    // Whether anything is registered under the name or built in, made yet or not.
    bool Has(const std::string& name) const;
    // The version Find would give, without making anything; 0 for a picture not made yet.
    std::uint64_t Version(const std::string& name) const;
    // Frees the pixels of a picture that can be made again; others keep theirs.
    void Release(const std::string& name);

private:
    struct Picture {
        Entry entry;  // an empty image until made, and once released
        std::function<PixelImage()> make;  // empty for a picture registered as pixels
    };
    bool Make(const std::string& name, Picture& picture);

    std::unordered_map<std::string, Picture> pictures;
    std::unordered_set<std::string> reportedMissing;
    std::unordered_set<std::string> reportedEmpty;
    std::uint64_t nextVersion = 1;
};

}  // namespace engine
