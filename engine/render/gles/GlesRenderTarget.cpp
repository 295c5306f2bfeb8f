/*
 * Gathers colour and depth storage under one framebuffer for drawing off the screen. Both are
 * renderbuffers, which can be drawn into and read back but not sampled as textures.
 */
#include "engine/render/gles/GlesRenderTarget.h"

namespace engine {

namespace {

GLuint MakeRenderbuffer(GLenum format, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return buffer;
}

}  // namespace

bool GlesRenderTarget::HasStencil(GLenum depthFormat) {
    return depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
}

bool GlesRenderTarget::Make(int width, int height, GLenum depthFormat) {
    // Frees what an earlier Make left, so calling it again for a new size leaks nothing.
    Release();
    color = MakeRenderbuffer(GL_RGBA8, width, height);
    depth = MakeRenderbuffer(depthFormat, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    const GLenum depthAttachment = HasStencil(depthFormat) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depth);
    // On false the three objects still exist and the framebuffer stays bound; Release or the next
    // Make deletes them.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlesRenderTarget::Release() {
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (color != 0) glDeleteRenderbuffers(1, &color);
    if (depth != 0) glDeleteRenderbuffers(1, &depth);
    // Zeroed names make a second Release do nothing.
    framebuffer = color = depth = 0;
}

}  // namespace engine
