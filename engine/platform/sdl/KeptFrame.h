// KeptFrame: a framebuffer object the size of the window's drawable that frames draw into while
// a driver is attached. A window's own back buffer is undefined once shown, but a driver may ask
// for a screenshot long after the last frame; this one keeps it. Showing a frame copies it to the
// window and binds this framebuffer again for the next.
#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {

class SdlWindow;

class KeptFrame {
public:
    // Needs the window's GL context current. Null, logged, when the framebuffer cannot be made.
    static std::unique_ptr<KeptFrame> Create(Vec2 pixels);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // A new size; on failure the old framebuffer stays, logged.
    bool Resize(Vec2 pixels);
    // Frames draw here (and pictures are read from here) from now on.
    void Bind() const;
    void PresentTo(SdlWindow& window) const;

private:
    KeptFrame() = default;
    bool Make(int newWidth, int newHeight);
    void Release();

    unsigned windowFramebuffer = 0;
    unsigned framebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthBuffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
