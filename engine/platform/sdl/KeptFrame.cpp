// KeptFrame: colour and depth-stencil renderbuffers, a blit to the window at each show.
#include "engine/platform/sdl/KeptFrame.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

// Draws go to an offscreen framebuffer, and PresentTo copies its colour to the window's before
// swapping. Create notes the window's framebuffer first, since Make changes the binding. Every
// call, the destructor included, needs the same GL context current.
std::unique_ptr<KeptFrame> KeptFrame::Create(Vec2 pixels) {
    std::unique_ptr<KeptFrame> made(new KeptFrame());
    GLint current = 0;
    // The window's framebuffer is asked for because some platforms do not use 0 for it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    made->windowFramebuffer = static_cast<unsigned>(current);
    if (!made->Resize(pixels)) return nullptr;
    made->Bind();
    return made;
}

KeptFrame::~KeptFrame() {
    Release();
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
}

bool KeptFrame::Resize(Vec2 pixels) {
    const int newWidth = static_cast<int>(pixels.x);
    const int newHeight = static_cast<int>(pixels.y);
    if (newWidth < 1 || newHeight < 1) return false;
    // An unchanged size leaves the current binding alone.
    if (newWidth == width && newHeight == height) return true;
    // Make overwrites the three names, so the old ones are kept here until the new framebuffer
    // proves complete.
    const unsigned old[3] = {framebuffer, colorBuffer, depthBuffer};
    if (!Make(newWidth, newHeight)) {
        Log::Warning("Window: no kept frame of " + std::to_string(newWidth) + "x" + std::to_string(newHeight) +
                     " pixels, screenshots show the previous size");
        // The failed Make has deleted only its own objects and zeroed the names. On a first
        // creation the restored names are 0 too, and Create then returns null after the destructor
        // has bound the window's framebuffer again.
        framebuffer = old[0];
        colorBuffer = old[1];
        depthBuffer = old[2];
        Bind();
        return false;
    }
    // The new framebuffer is already bound, so deleting the old one does not disturb the binding.
    // Names of 0, as on the first call, are ignored by GL.
    glDeleteFramebuffers(1, &old[0]);
    glDeleteRenderbuffers(2, &old[1]);
    width = newWidth;
    height = newHeight;
    return true;
}

bool KeptFrame::Make(int newWidth, int newHeight) {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, newWidth, newHeight);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, newWidth, newHeight);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    Release();
    return false;
}

void KeptFrame::Release() {
    glDeleteFramebuffers(1, &framebuffer);
    const unsigned buffers[2] = {colorBuffer, depthBuffer};
    glDeleteRenderbuffers(2, buffers);
    framebuffer = colorBuffer = depthBuffer = 0;
}

void KeptFrame::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

void KeptFrame::PresentTo(SdlWindow& window) const {
    glDisable(GL_SCISSOR_TEST);  // it clips blits too, and UI masking may have left it on
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, windowFramebuffer);
    // Source and target rectangles are equal, so pixels are copied without scaling; the size must
    // be kept in step with the drawable through Resize.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    window.Present();
    Bind();
}

}  // namespace engine
