// SdlFrameLoop: the windowed run. Each frame reads the window's events into Input and the app's
// pause, focus and quit, runs one Application frame of measured wall-clock time, shows it and
// waits out the rest of the frame period (FramePacer, Time::targetFrameRate); while the app is
// paused it only waits for events, telling the application how long each wait was. While a driver is
// attached the clock is the driver's instead: the loop only reads events and runs posted work,
// and shows each frame that work ran. The application hears the window's drawable size and is
// asked whether text input is wanted and whether a press lands on a control (FrameLoopHooks).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/SdlAppEventMapper.h"
#include "engine/platform/sdl/SdlInputMapper.h"

namespace engine {

class SdlWindow;

class SdlFrameLoop : public WindowPlatform::FrameLoop {
public:
    using FrameLoopHooks = WindowPlatform::FrameLoopHooks;

    // The longest wait for an event while nothing else moves the loop (paused, or driven).
    static constexpr int kIdleWaitMs = 100;

    // Needs a current Application; tells `hooks` the window's drawable size at once.
    SdlFrameLoop(SdlWindow& window, FrameLoopHooks hooks);
    ~SdlFrameLoop() override;
    SdlFrameLoop(const SdlFrameLoop&) = delete;
    SdlFrameLoop& operator=(const SdlFrameLoop&) = delete;

    // Paced wall-clock frames until the app quits, or until `stop` says so after a frame.
    void RunOnWallClock(const std::function<bool()>& stop = {}) override;
    // Driven frames (see above) until the app quits.
    void RunDriven() override;
    // Wakes a loop that waits for events; safe from any thread (work posted to the main thread).
    static void Wake();

private:
    // Shows the frame and tells the application (FrameLoopHooks::presented).
    void Present();
    void PumpEvents(int waitMs);
    void Dispatch(const SDL_Event& event);
    void FollowWindowSize();
    void FollowTextInput();
    static double Now();
    static void Sleep(double seconds);

    SdlWindow& window;
    FrameLoopHooks hooks;
    SdlInputMapper input;
    SdlAppEventMapper appEvents;
    FramePacer pacer;
    ListenerId resizedListener = 0;
    ListenerId focusListener = 0;
};

}  // namespace engine
