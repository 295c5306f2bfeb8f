// SdlWindowPlatform: the window layer on SDL2 (window, frame loop, SDL2_mixer audio), OpenGL ES
// (drawing, EGL offscreen context) and libnotify (notices), and the module's entry point that hands it out.
#pragma once

#include "engine/platform/WindowPlatform.h"

namespace engine {

class SdlWindowPlatform : public WindowPlatform {
public:
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) override;
    std::unique_ptr<FrameLoop> MakeFrameLoop(Window& window, FrameLoopHooks hooks) override;
    void Wake() override;
    std::unique_ptr<OffscreenContext> MakeOffscreenContext(int width, int height) override;
    std::unique_ptr<PictureBackend> MakeRenderBackend() override;
    std::unique_ptr<AudioBackend> OpenAudio() override;
    std::unique_ptr<NotifierBackend> MakeNotifier(const std::string& appName) override;
};

}  // namespace engine

// The module's one exported entry (WindowModule::kEntryPoint): the platform, alive until exit.
extern "C" engine::WindowPlatform* SkyroutesWindowPlatform();
