// SdlFrameLoop: event pumping, the two clocks, and the window's size and text input.
#include "engine/platform/sdl/SdlFrameLoop.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

namespace {
// Registered once per process; a user event that only ends a wait.
Uint32 WakeEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}
}  // namespace

// The parameter is moved into the member first, so the mapper's callback is copied from
// this->hooks; a plain hooks here would name the moved-from parameter. This relies on hooks being
// declared before input.
SdlFrameLoop::SdlFrameLoop(SdlWindow& window, FrameLoopHooks hooks)
    : window(window), hooks(std::move(hooks)), input(this->hooks.pressesControl) {
    // Registering here means a later Wake from another thread finds the type ready and only has to
    // push.
    WakeEventType();
    resizedListener = appEvents.resized.Add([this] { FollowWindowSize(); });
    // A key or button released while another window has the focus may never be reported here, so
    // held state is dropped in Input and in the mapper together.
    focusListener = appEvents.focusLost.Add([this] {
        Input::Reset();
        input.Reset();
    });
    // The listener hears only changes, so the first size is passed on by hand; until then the
    // mapper works with a 1 by 1 viewport.
    FollowWindowSize();
}

SdlFrameLoop::~SdlFrameLoop() {
    appEvents.resized.Remove(resizedListener);
    appEvents.focusLost.Remove(focusListener);
}

// --- clocks --------------------------------------------------------------------------------------

void SdlFrameLoop::RunOnWallClock(const std::function<bool()>& stop) {
    Application& app = Application::Current();
    pacer.Restart();
    while (!app.QuitRequested()) {
        if (app.IsPaused()) {
            // An event ends the wait early, so the wait is measured: an event after 30 ms steps
            // the application by about 0.03 s, not by the full 0.1 s.
            const double waitFrom = Now();
            PumpEvents(kIdleWaitMs);
            app.Step(static_cast<float>(Now() - waitFrom));  // no frame: posted work and the paused clock
            pacer.Restart();
            continue;
        }
        const double frameSeconds = pacer.BeginFrame(Now(), Time::targetFrameRate);
        PumpEvents(0);
        // The events just read may have paused or ended the run; going back to the top leaves this
        // frame unstepped and unshown.
        if (app.IsPaused() || app.QuitRequested()) continue;
        app.Step(static_cast<float>(frameSeconds));
        // Asked only after a stepped frame and before Present, so the frame on which it says yes
        // is not shown here.
        if (stop && stop()) return;
        Present();
        // Read before the wait is computed, so the message below is logged on the switch and not
        // after every frame.
        const bool distrusted = pacer.VsyncDistrusted();
        Sleep(pacer.WaitAfterFrame(Now(), Time::targetFrameRate, window.VsyncRate()));
        if (pacer.VsyncDistrusted() && !distrusted)
            Log::Info("Window: vsync here does not wait for the display; frames are paced by sleeping");
    }
}

void SdlFrameLoop::RunDriven() {
    Application& app = Application::Current();
    std::int64_t shown = -1;
    while (!app.QuitRequested()) {
        PumpEvents(kIdleWaitMs);
        MainThread::Drain();
        // One drain may run several frames, of which only the latest is shown; a wake without a
        // new frame shows nothing.
        if (Time::frameCount == shown) continue;
        Present();
        shown = Time::frameCount;
    }
}

void SdlFrameLoop::Present() {
    window.Present();
    if (hooks.presented) hooks.presented();
}

void SdlFrameLoop::Wake() {
    SDL_Event event{};
    event.type = WakeEventType();
    SDL_PushEvent(&event);
}

double SdlFrameLoop::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whole milliseconds, rounded down: the pacer's deadlines make up for the part left over.
void SdlFrameLoop::Sleep(double seconds) {
    const auto ms = static_cast<Uint32>(std::floor(seconds * 1000.0));
    if (ms > 0) SDL_Delay(ms);
}

// --- events --------------------------------------------------------------------------------------

void SdlFrameLoop::PumpEvents(int waitMs) {
    SDL_Event event;
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) Dispatch(event);
    while (SDL_PollEvent(&event)) Dispatch(event);
    input.EndOfEvents();
    FollowTextInput();
}

void SdlFrameLoop::Dispatch(const SDL_Event& event) {
    if (!input.Handle(event)) appEvents.Handle(event);
}

void SdlFrameLoop::FollowWindowSize() {
    const Vec2 pixels = window.PixelSize();
    input.SetViewport(window.PointSize(), pixels);
    if (!(pixels.x >= 1.0f && pixels.y >= 1.0f)) return;  // minimised to nothing
    if (hooks.screenResized) hooks.screenResized(pixels);
}

// The on-screen keyboard of a phone shows only while a text field has the focus.
void SdlFrameLoop::FollowTextInput() {
    const bool wanted = hooks.wantsTextInput && hooks.wantsTextInput();
    // Compared with SDL's own state, so this can run after every pump and still start or stop text
    // input only on a change.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
