// GlesTexture: uploads and sampling state.
#include "engine/render/gles/GlesTexture.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

namespace {
// Rows of zeros sent per upload when clearing, so the buffer's size depends on the texture's width
// but not on its height.
constexpr int kClearBandRows = 64;
}  // namespace

GlesTexture::GlesTexture() { glGenTextures(1, &name); }

GlesTexture::~GlesTexture() { glDeleteTextures(1, &name); }

void GlesTexture::Upload(const PixelImage& image, bool mipmaps, TextureWrap wrap, const std::function<void()>& read) {
    // Storage of every level at once cannot change afterwards, so such a texture is made anew.
    if (mipmapped || mipmaps) {
        // The GL name changes here, so a name taken before the call is no longer valid.
        glDeleteTextures(1, &name);
        glGenTextures(1, &name);
    }
    width = image.width;
    height = image.height;
    mipmapped = mipmaps;
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed, and an alignment of 1 stops GL from assuming padding at their ends.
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
    // GL has taken its copy of the pixels by now. The callback must leave this texture bound, as
    // the sampling state and mipmaps below go to whatever is bound.
    if (read) read();
    Sample(mipmaps, wrap);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlesTexture::Sample(bool mipmaps, TextureWrap wrap) {
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    // Repeat holds for the horizontal direction alone; vertically the edge texels are stretched.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without mipmaps the filter must be set, since GL's default one expects a full chain and
    // would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void GlesTexture::Clear(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) return;
    // Immutable storage cannot be resized, so a mipmapped texture gets a new name; a plain one is
    // simply given storage again.
    if (mipmapped) {
        glDeleteTextures(1, &name);
        glGenTextures(1, &name);
    }
    width = newWidth;
    height = newHeight;
    mipmapped = false;
    glBindTexture(GL_TEXTURE_2D, name);
    Allocate(0);
}

void GlesTexture::Extend(int newHeight) {
    // Grows only, and only a plain texture that already has a size; otherwise nothing changes.
    if (newHeight <= height || mipmapped || width <= 0) return;
    const GLuint old = name;
    const int oldHeight = height;
    glGenTextures(1, &name);
    height = newHeight;
    glBindTexture(GL_TEXTURE_2D, name);
    // Clears just the added rows, as the copy below fills the rest. It also leaves the new texture
    // bound, which is the one the copy writes to.
    Allocate(oldHeight);
    // The old rows come across inside GL, read through a framebuffer holding the old texture.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, oldHeight);
    // Puts back the caller's read framebuffer; the draw framebuffer was never touched.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &old);
}

// Expects the texture to be bound and `width` and `height` to be set. Rows above `clearFrom` stay
// undefined until the caller fills them.
void GlesTexture::Allocate(int clearFrom) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Storage alone leaves the texels undefined; the bands make them transparent.
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * kClearBandRows * PixelImage::kChannels, 0);
    // The last band is cut to fit: growing from 100 to 200 rows clears 64 from row 100, then 36
    // from row 164.
    for (int y = clearFrom; y < height; y += kClearBandRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(kClearBandRows, height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        zeros.data());
    Sample(false, TextureWrap::Clamp);
}

void GlesTexture::UpdateRegion(int x, int y, const PixelImage& image) {
    // A region that is empty or reaches past an edge is dropped whole, not clipped.
    if (image.Empty() || x < 0 || y < 0 || x + image.width > width || y + image.height > height) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The smaller levels still hold the old texels, so each update rebuilds the whole chain.
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlesTexture::Bind(GLenum unit) const {
    // `unit` is a GL enum such as GL_TEXTURE0, not an index, and it stays the active unit
    // afterwards.
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace engine
