// SdlWindow: the game's one window with its OpenGL ES 3.0 context, made current on the main
// thread. Portrait by default and resizable; vsync where the driver offers it. Opening fails
// cleanly (no display, no GL ES) with the reason, so the caller can say why and exit.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/WindowPlatform.h"

struct SDL_Window;

namespace engine {

class SdlWindow : public WindowPlatform::Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    struct Options {
        std::string title = "Skyroutes";
        int width = kDefaultWidth;   // in the desktop's points (pixels unless the display scales)
        int height = kDefaultHeight;
    };

    // The window, or null with `error` set to SDL's reason.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The window in the points that mouse events use, and its drawable surface in pixels.
    Vec2 PointSize() const;
    Vec2 PixelSize() const;
    // The display's refresh rate while vsync paces the swaps; 0 when nothing does.
    int VsyncRate() const { return vsyncRate; }

    // Shows what was drawn since the last call.
    void Present();
    SDL_Window* Handle() const { return window; }

private:
    SdlWindow() = default;
    bool Create(const Options& options, std::string& error);
    static bool ShowsAnything(std::string& error);
    void EnableVsync();

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    bool videoStarted = false;
    int vsyncRate = 0;
};

}  // namespace engine
