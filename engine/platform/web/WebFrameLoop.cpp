// WebFrameLoop: emscripten_set_main_loop on requestAnimationFrame, the clock and the canvas size.
#include "engine/platform/web/WebFrameLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/web/PageDriver.h"
#include "engine/platform/web/WebCanvas.h"

namespace engine {

WebFrameLoop::WebFrameLoop(WebCanvas& canvas, FrameLoopHooks hooks)
    : canvas(canvas), hooks(std::move(hooks)), input(this->hooks.pressesControl) {
    focusListener = page.focusLost.Add([this] {
        Input::Reset();
        input.Reset();
    });
    shownListener = page.shown.Add([this] { Restart(); });
    PageDriver::SetAnswer(this->hooks.command);
    FollowCanvasSize();
}

WebFrameLoop::~WebFrameLoop() {
    PageDriver::SetAnswer({});
    page.focusLost.Remove(focusListener);
    page.shown.Remove(shownListener);
}

void WebFrameLoop::RunOnWallClock(const std::function<bool()>& stop) { Run(Clock::Wall, stop); }

void WebFrameLoop::RunDriven() { Run(Clock::Driven, {}); }

// The last argument makes Emscripten leave by a throw that never returns to the caller, whose
// objects (the application among them) stay in place for the frames. On the way out, though,
// each frame that handles exceptions puts the stack pointer back where it was, so whatever runs
// next (a frame, an event, the driver) would build its stack over those objects: right after the
// throw, before anything else runs, the stack pointer goes back below them for good.
void WebFrameLoop::Run(Clock chosen, std::function<bool()> until) {
    clock = chosen;
    stop = std::move(until);
    Restart();
    const std::uintptr_t below = emscripten_stack_get_current();
    EM_ASM({ queueMicrotask(function() { stackRestore($0); }); }, below);
    emscripten_set_main_loop_arg(&WebFrameLoop::OnAnimationFrame, this, 0, true);
}

void WebFrameLoop::OnAnimationFrame(void* self) { static_cast<WebFrameLoop*>(self)->Frame(); }

void WebFrameLoop::Frame() {
    Application& app = Application::Current();
    input.EndOfEvents();
    FollowCanvasSize();
    if (app.QuitRequested()) {
        emscripten_cancel_main_loop();
        Log::Info("Window: the game has quit; reload the page to play again");
        return;
    }
    if (app.IsPaused() || clock == Clock::Driven || PageDriver::Attached()) {
        MainThread::Drain();
        Restart();
    } else {
        const double now = emscripten_get_now() / 1000.0;
        const double seconds = lastFrame < 0.0 ? kFirstFrameSeconds : now - lastFrame;
        lastFrame = now;
        app.Step(static_cast<float>(seconds));
        if (stop && stop()) app.Quit();
    }
    // The browser shows what was drawn when this returns; driven frames drew in the driver's calls.
    if (Time::frameCount != shownFrame && hooks.presented) hooks.presented();
    shownFrame = Time::frameCount;
}

// Cheap enough each frame, and it catches what no event reports: a zoom that changes the device
// pixel ratio, a canvas resized by the page's own layout.
void WebFrameLoop::FollowCanvasSize() {
    const Vec2 pixels = canvas.FitDrawingBuffer();
    input.SetViewport(canvas.CssOrigin(), canvas.CssSize(), pixels);
    if (!(pixels.x >= 1.0f && pixels.y >= 1.0f)) return;
    if (pixels.x == screenPixels.x && pixels.y == screenPixels.y) return;
    screenPixels = pixels;
    if (hooks.screenResized) hooks.screenResized(pixels);
}

void WebFrameLoop::Restart() { lastFrame = -1.0; }

}  // namespace engine
