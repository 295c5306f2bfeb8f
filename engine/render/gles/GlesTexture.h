// GlesTexture: a 2D RGBA texture owned on the GPU, filled from a PixelImage (top row first, so
// texture coordinate v = 0 is the picture's top, as meshes and the atlas expect).
#pragma once

#include <functional>

#include <GLES3/gl3.h>

#include "engine/render/PixelImage.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

class GlesTexture {
public:
    GlesTexture();
    ~GlesTexture();
    GlesTexture(const GlesTexture&) = delete;
    GlesTexture& operator=(const GlesTexture&) = delete;

    // Replaces the whole texture; mipmaps for pictures that are drawn smaller than they are.
    // `read` is called once GL holds the pixels, before the smaller levels are made: the image
    // may be freed there.
    void Upload(const PixelImage& image, bool mipmaps, TextureWrap wrap, const std::function<void()>& read = {});
    // New storage of that size, every texel transparent black, clamped and without mipmaps; sent
    // in bands, so no picture of that size is ever held in memory.
    void Clear(int newWidth, int newHeight);
    // Taller storage of the same width, keeping the rows it had and the new ones transparent;
    // ignored unless taller, and for a mipmapped texture.
    void Extend(int newHeight);
    // Writes `image` with its top-left corner at (x, y); ignored unless it lies inside.
    void UpdateRegion(int x, int y, const PixelImage& image);
    void Bind(GLenum unit) const;

private:
    void Sample(bool mipmaps, TextureWrap wrap);
    // Storage of width by height for the bound texture, transparent from row `clearFrom` down.
    void Allocate(int clearFrom);

    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool mipmapped = false;
};

}  // namespace engine
