// GlesTexture: uploads and sampling state.
#include "engine/render/gles/GlesTexture.h"

#include <algorithm>

namespace engine {

GlesTexture::GlesTexture() { glGenTextures(1, &name); }

GlesTexture::~GlesTexture() { glDeleteTextures(1, &name); }

void GlesTexture::Upload(const PixelImage& image, bool mipmaps, TextureWrap wrap) {
    width = image.width;
    height = image.height;
    mipmapped = mipmaps;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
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
