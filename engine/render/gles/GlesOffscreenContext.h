// GlesOffscreenContext: an OpenGL ES 3 context that needs no display, for headless pictures and
// for tests and benchmarks: EGL on Mesa's surfaceless platform (else its device platform, else
// the default display with a pbuffer), drawing into a framebuffer object of the screen's size.
// Mesa renders it in software (llvmpipe) where there is no GPU. The context stays current on the
// thread that made it, with its framebuffer bound.
#pragma once

#include <memory>

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include "engine/render/gles/GlesRenderTarget.h"

#include "engine/platform/WindowPlatform.h"

namespace engine {

class GlesOffscreenContext : public WindowPlatform::OffscreenContext {
public:
    // Null, with a log line saying which step failed, when no context can be made.
    static std::unique_ptr<GlesOffscreenContext> Create(int width, int height);
    ~GlesOffscreenContext() override;
    GlesOffscreenContext(const GlesOffscreenContext&) = delete;
    GlesOffscreenContext& operator=(const GlesOffscreenContext&) = delete;

private:
    GlesOffscreenContext() = default;
    bool Open();
    bool MakeFramebuffer();

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface pbuffer = EGL_NO_SURFACE;  // only where surfaceless contexts are not supported
    GlesRenderTarget target;
    int width = 0;
    int height = 0;
};

}  // namespace engine
