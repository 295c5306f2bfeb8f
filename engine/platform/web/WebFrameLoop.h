// WebFrameLoop: the page's run. The browser's animation frames drive it: each frame follows the
// canvas's size and the device pixel ratio, and runs one Application frame of measured time; the
// browser shows what was drawn when the frame returns. A hidden page gets no animation frames and
// is paused (WebPageEvents). While a driver is attached (window.skyroutesCommand) the clock is the
// driver's: frames only run posted work. The loop never returns to its caller: the page runs on.
// The application hears the drawing buffer's size, answers the page's automation lines and is
// asked whether a ctrl-wheel pinch would start on a control (FrameLoopHooks); a page types
// through its key events, so it asks nothing about text input.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/platform/web/IndexedDbSync.h"
#include "engine/platform/web/WebInputMapper.h"
#include "engine/platform/web/WebPageEvents.h"

namespace engine {

class WebCanvas;

class WebFrameLoop : public WindowPlatform::FrameLoop {
public:
    using FrameLoopHooks = WindowPlatform::FrameLoopHooks;

    // The measured time of a frame after none (the first, or the first after a pause).
    static constexpr double kFirstFrameSeconds = 1.0 / 60.0;

    // Needs a current Application; tells `hooks` the drawing buffer's size at once.
    WebFrameLoop(WebCanvas& canvas, FrameLoopHooks hooks);
    ~WebFrameLoop() override;
    WebFrameLoop(const WebFrameLoop&) = delete;
    WebFrameLoop& operator=(const WebFrameLoop&) = delete;

    // Animation frames on the wall clock until the app quits or `stop` says so after a frame.
    void RunOnWallClock(const std::function<bool()>& stop) override;
    // Animation frames that run only the driver's work, until the app quits.
    void RunDriven() override;

private:
    enum class Clock { Wall, Driven };

    void Run(Clock clock, std::function<bool()> stop);
    static void OnAnimationFrame(void* self);
    void Frame();
    void FollowCanvasSize();
    void Restart();

    WebCanvas& canvas;
    FrameLoopHooks hooks;
    WebInputMapper input;
    WebPageEvents page;
    IndexedDbSync savedFiles;
    Clock clock = Clock::Wall;
    std::function<bool()> stop;
    double lastFrame = -1.0;  // seconds on the page's clock; below 0 after a pause
    Vec2 screenPixels{0.0f};  // the size the application last heard
    std::int64_t shownFrame = -1;  // Time::frameCount when the browser last showed a frame
    ListenerId focusListener = 0;
    ListenerId shownListener = 0;
};

}  // namespace engine
