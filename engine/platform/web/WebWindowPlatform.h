// WebWindowPlatform: the window layer in a browser: the page's canvas with WebGL 2 (the GLES 3
// renderer as it is), the animation-frame loop and Web Audio. It is linked into the page's
// program, which has no modules to open: WindowModule hands it out directly.
#pragma once

#include "engine/platform/WindowPlatform.h"

namespace engine {

class WebWindowPlatform : public WindowPlatform {
public:
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) override;
    std::unique_ptr<FrameLoop> MakeFrameLoop(Window& window, FrameLoopHooks hooks) override;
    // Animation frames run whether or not anything waits, so there is nothing to wake.
    void Wake() override {}
    // A page draws only into its canvas: null, logged.
    std::unique_ptr<OffscreenContext> MakeOffscreenContext(int width, int height) override;
    std::unique_ptr<PictureBackend> MakeRenderBackend() override;
    std::unique_ptr<AudioBackend> OpenAudio() override;
    std::unique_ptr<NotifierBackend> MakeNotifier(const std::string& appName) override;
};

}  // namespace engine
