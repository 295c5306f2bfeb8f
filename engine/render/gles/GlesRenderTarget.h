// GlesRenderTarget: a framebuffer object with an RGBA8 colour and a depth renderbuffer of its own,
// for drawing off the screen. It lives on the thread of the context that made it, and its owner
// releases it while that context is current (a destructor cannot know that it is).
#pragma once

#include <GLES3/gl3.h>

namespace engine {

class GlesRenderTarget {
public:
    GlesRenderTarget() = default;
    GlesRenderTarget(const GlesRenderTarget&) = delete;
    GlesRenderTarget& operator=(const GlesRenderTarget&) = delete;

    // Makes it anew at that size with `depthFormat` (a stencil format attaches as depth-stencil)
    // and leaves it bound; false where the framebuffer is not complete.
    bool Make(int width, int height, GLenum depthFormat);
    void Release();
    GLuint Framebuffer() const { return framebuffer; }
    static bool HasStencil(GLenum depthFormat);

private:
    GLuint framebuffer = 0, color = 0, depth = 0;
};

}  // namespace engine
