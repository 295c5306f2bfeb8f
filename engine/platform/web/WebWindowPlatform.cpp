// WebWindowPlatform: each factory hands over to the web or GLES class that does the work.
#include "engine/platform/web/WebWindowPlatform.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/web/VibrationBackend.h"
#include "engine/platform/web/WebAudioBackend.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebFrameLoop.h"
#include "engine/platform/web/WebNotifier.h"
#include "engine/render/PictureBackend.h"
#include "engine/render/gles/GlesRenderBackend.h"

namespace engine {

// The page sets the canvas's size and title; the options are the desktop window's. A page that
// plays has the browser's vibration to hand.
std::unique_ptr<WindowPlatform::Window> WebWindowPlatform::OpenWindow(const WindowOptions&, std::string& error) {
    std::unique_ptr<WebCanvas> canvas = WebCanvas::Open(error);
    if (canvas) Haptics::SetBackend(std::make_unique<VibrationBackend>());
    return canvas;
}

// Every window this platform hands out is a WebCanvas.
std::unique_ptr<WindowPlatform::FrameLoop> WebWindowPlatform::MakeFrameLoop(Window& window, FrameLoopHooks hooks) {
    return std::make_unique<WebFrameLoop>(static_cast<WebCanvas&>(window), std::move(hooks));
}

std::unique_ptr<WindowPlatform::OffscreenContext> WebWindowPlatform::MakeOffscreenContext(int, int) {
    Log::Error("Window: a page has no offscreen context; pictures come from its canvas");
    return nullptr;
}

std::unique_ptr<PictureBackend> WebWindowPlatform::MakeRenderBackend() { return GlesRenderBackend::Create(); }

std::unique_ptr<AudioBackend> WebWindowPlatform::OpenAudio() { return WebAudioBackend::Open(); }

std::unique_ptr<NotifierBackend> WebWindowPlatform::MakeNotifier(const std::string&) {
    return std::make_unique<WebNotifier>();
}

}  // namespace engine
