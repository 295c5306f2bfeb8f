// EarthTexture: the picture the globe wears, an equirectangular map (u = 0 at longitude -180,
// v = 0 at the north pole, as MeshBuilder::Sphere maps it). It is the NASA Visible Earth image
// that Debian's xplanet-images installs; without it, a made-up planet generated in code (oceans,
// noise continents, ice caps), so the globe never shows as a blank ball.
#pragma once

#include <filesystem>

#include "engine/render/PixelImage.h"

namespace engine {

class EarthTexture {
public:
    static constexpr const char* kName = "earth";  // the texture name materials use
    static constexpr const char* kImageFile = "/usr/share/xplanet/images/earth.jpg";
    static constexpr int kGeneratedWidth = 1024;

    // The image in `file`, else a generated one of kGeneratedWidth by half that.
    static PixelImage Load(const std::filesystem::path& file = kImageFile);
    // Deterministic: the same size always gives the same planet.
    static PixelImage Generate(int width, int height);
};

}  // namespace engine
