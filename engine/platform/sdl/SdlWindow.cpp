// SdlWindow: SDL video start-up, the window and its GL ES context, torn down in reverse.
#include "engine/platform/sdl/SdlWindow.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    std::unique_ptr<SdlWindow> made(new SdlWindow());
    if (!made->Create(options, error)) return nullptr;
    return made;
}

bool SdlWindow::Create(const Options& options, std::string& error) {
    SDL_SetMainReady();
    // EGL and the system's GLES library, the same ones the renderer links, rather than a desktop
    // GL driver's ES profile.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // On X11, EGL straight away: SDL would otherwise first open GLX with a probe context, which
    // leaves a second driver instance (its threads and buffers) behind for the whole run.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    videoStarted = true;
    if (!ShowsAnything(error)) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        error = SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    EnableVsync();
    const Vec2 pixels = PixelSize();
    Log::Info("Window: " + std::to_string(static_cast<int>(pixels.x)) + "x" +
              std::to_string(static_cast<int>(pixels.y)) + " pixels, " +
              (vsyncRate > 0 ? "vsync at " + std::to_string(vsyncRate) + " Hz" : std::string("no vsync")));
    return true;
}

// With no display SDL falls back to drivers that draw where no one sees; those count as no
// display unless asked for by name (SDL_VIDEODRIVER).
bool SdlWindow::ShowsAnything(std::string& error) {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER")) return true;
    error = "only SDL's \"" + driver + "\" video driver started, which shows nothing";
    return false;
}

void SdlWindow::EnableVsync() {
    if (SDL_GL_SetSwapInterval(1) != 0) return;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    // An unknown rate still paces the swaps; 60 is what nearly every such display runs at.
    vsyncRate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                    ? mode.refresh_rate
                    : 60;
}

SdlWindow::~SdlWindow() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::PointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window); }

}  // namespace engine
