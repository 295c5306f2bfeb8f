// GlesTexture: a 2D RGBA texture owned on the GPU, filled from a PixelImage (top row first, so
// texture coordinate v = 0 is the picture's top, as meshes and the atlas expect).
#pragma once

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
    void Upload(const PixelImage& image, bool mipmaps, TextureWrap wrap);
    // Sends rows [first, last) of `image` again, which has the size of the last upload.
    void UpdateRows(const PixelImage& image, int first, int last);
    void Bind(GLenum unit) const;
    int Width() const { return width; }

private:
    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool mipmapped = false;
};

}  // namespace engine
