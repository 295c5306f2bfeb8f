// WindowPlatform: what a run with a window or with pictures needs of the window layer (a window
// with its GL context, its frame loop, an offscreen GL context, the drawing backend, the audio
// device). The layer lives in a module of its own with its libraries (WindowModule), so runs
// that need none of it never load them. The platforms (sdl/, web/) are siblings behind it and know
// nothing above them: what a frame loop needs to ask of the UI it asks through FrameLoopHooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class AudioBackend;
class NotifierBackend;
class PictureBackend;

class WindowPlatform {
public:
    struct WindowOptions {
        std::string title;
        int width = 0;  // in the desktop's points; 0 for the platform's default size
        int height = 0;
    };

    // An open window whose GL context is current on the main thread.
    class Window {
    public:
        virtual ~Window() = default;
    };

    // What a frame loop asks of the application, which fills them in; an empty one reads as "no".
    struct FrameLoopHooks {
        // Whether a finger going down at this position (bottom-left pixels) would press a control:
        // an emulated pinch does not start there, so zooming never clicks a button.
        std::function<bool(Vec2 screenPixels)> pressesControl;
        // Whether typed text is wanted now (a text field has the focus): a phone's on-screen
        // keyboard shows only then.
        std::function<bool()> wantsTextInput;
        // The drawable size in pixels, once when the loop is made and after every change.
        std::function<void(Vec2 pixels)> screenResized;
        // After each frame that drew is shown (frame statistics).
        std::function<void()> presented;
        // The reply line to one line of the automation interface, where the platform itself
        // takes them (a page's window.skyroutesCommand; a desktop's come through DriverLink).
        std::function<std::string(const std::string& line)> command;
    };

    // The windowed run's frames (see SdlFrameLoop).
    class FrameLoop {
    public:
        virtual ~FrameLoop() = default;
        // Paced wall-clock frames until the app quits, or until `stop` says so after a frame.
        virtual void RunOnWallClock(const std::function<bool()>& stop) = 0;
        // Frames run only by the driver's requests, until the app quits.
        virtual void RunDriven() = 0;
    };

    // A GL context current on the calling thread without a display.
    class OffscreenContext {
    public:
        virtual ~OffscreenContext() = default;
    };

    virtual ~WindowPlatform() = default;

    // Null with `error` set to the reason when no window can open.
    virtual std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) = 0;
    // Needs a current Application; the loop outlives neither the window nor the application.
    virtual std::unique_ptr<FrameLoop> MakeFrameLoop(Window& window, FrameLoopHooks hooks) = 0;
    // Wakes a frame loop that waits for events; safe from any thread.
    virtual void Wake() = 0;
    // Null, logged, when no context can be made.
    virtual std::unique_ptr<OffscreenContext> MakeOffscreenContext(int width, int height) = 0;
    // Draws into the current GL context; null, logged, when it cannot start there.
    virtual std::unique_ptr<PictureBackend> MakeRenderBackend() = 0;
    // The audio device; null, logged, when none opens.
    virtual std::unique_ptr<AudioBackend> OpenAudio() = 0;
    // How this platform shows the player a notice while the game is in the background.
    virtual std::unique_ptr<NotifierBackend> MakeNotifier(const std::string& appName) = 0;
};

}  // namespace engine
