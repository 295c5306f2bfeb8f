// GlesTexture: uploads and sampling state.
#include "engine/render/gles/GlesTexture.h"

#include <algorithm>
#include <bit>

namespace engine {

GlesTexture::GlesTexture() { glGenTextures(1, &name); }

GlesTexture::~GlesTexture() { glDeleteTextures(1, &name); }

void GlesTexture::Upload(const PixelImage& image, bool mipmaps, TextureWrap wrap) {
    // Storage of every level at once cannot change afterwards, so such a texture is made anew.
    if (mipmapped || mipmaps) {
        glDeleteTextures(1, &name);
        glGenTextures(1, &name);
    }
    width = image.width;
    height = image.height;
    mipmapped = mipmaps;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (mipmaps) {
        // Given level 0 alone, the driver would hold it apart and copy it into the full chain when
        // mipmaps come, both alive at that moment.
        const auto levels = static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlesTexture::UpdateRows(const PixelImage& image, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, std::min(height, image.height));
    if (first >= last || image.width != width) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, last - first, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixel(0, first));
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlesTexture::Bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace engine
