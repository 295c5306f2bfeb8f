// SdlWindowPlatform: each factory hands over to the SDL or GLES class that does the work.
#include "engine/platform/sdl/SdlWindowPlatform.h"

#include <utility>

#include "engine/platform/LibnotifyNotifier.h"
#include "engine/platform/sdl/SdlFrameLoop.h"
#include "engine/platform/sdl/SdlMixerAudioBackend.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/gles/GlesOffscreenContext.h"
#include "engine/render/gles/GlesRenderBackend.h"

namespace engine {

// Builds the SDL, GLES and libnotify objects behind the engine's window interface and gives each
// to the caller as a unique_ptr, keeping no state of its own. A window has to exist before its
// frame loop, which is built around it. MakeFrameLoop casts that window to SdlWindow without a
// check, so it must come from OpenWindow here.
std::unique_ptr<WindowPlatform::Window> SdlWindowPlatform::OpenWindow(const WindowOptions& options,
                                                                      std::string& error) {
    SdlWindow::Options windowOptions;
    if (!options.title.empty()) windowOptions.title = options.title;
    // The size counts only as a pair: 1280 by 0 leaves both of SdlWindow's own defaults in place.
    if (options.width > 0 && options.height > 0) {
        windowOptions.width = options.width;
        windowOptions.height = options.height;
    }
    return SdlWindow::Open(windowOptions, error);
}

// Every window this platform hands out is an SdlWindow.
std::unique_ptr<WindowPlatform::FrameLoop> SdlWindowPlatform::MakeFrameLoop(Window& window, FrameLoopHooks hooks) {
    return std::make_unique<SdlFrameLoop>(static_cast<SdlWindow&>(window), std::move(hooks));
}

void SdlWindowPlatform::Wake() { SdlFrameLoop::Wake(); }

std::unique_ptr<WindowPlatform::OffscreenContext> SdlWindowPlatform::MakeOffscreenContext(int width, int height) {
    return GlesOffscreenContext::Create(width, height);
}

std::unique_ptr<PictureBackend> SdlWindowPlatform::MakeRenderBackend() { return GlesRenderBackend::Create(); }

std::unique_ptr<AudioBackend> SdlWindowPlatform::OpenAudio() { return SdlMixerAudioBackend::Open(); }

std::unique_ptr<NotifierBackend> SdlWindowPlatform::MakeNotifier(const std::string& appName) {
    return std::make_unique<LibnotifyNotifier>(appName);
}

}  // namespace engine

engine::WindowPlatform* SkyroutesWindowPlatform() {
    // Built on the first call and shared by later ones; the caller gets a plain pointer and must
    // not delete it.
    static engine::SdlWindowPlatform platform;
    return &platform;
}
