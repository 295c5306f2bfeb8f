// WindowPlatform: what a run with a window or with pictures needs of the window layer (a window
// with its GL context, its frame loop, an offscreen GL context, the drawing backend, the audio
// device). The layer lives in a module of its own with its libraries (WindowModule), so runs
// that need none of it never load them.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioBackend;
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
    virtual std::unique_ptr<FrameLoop> MakeFrameLoop(Window& window) = 0;
    // Wakes a frame loop that waits for events; safe from any thread.
    virtual void Wake() = 0;
    // Null, logged, when no context can be made.
    virtual std::unique_ptr<OffscreenContext> MakeOffscreenContext(int width, int height) = 0;
    // Draws into the current GL context; null, logged, when it cannot start there.
    virtual std::unique_ptr<PictureBackend> MakeRenderBackend() = 0;
    // The audio device; null, logged, when none opens.
    virtual std::unique_ptr<AudioBackend> OpenAudio() = 0;
};

}  // namespace engine
