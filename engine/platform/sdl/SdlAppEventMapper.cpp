// SdlAppEventMapper: SDL's event types onto Application's pause, focus and quit.
#include "engine/platform/sdl/SdlAppEventMapper.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

// Sorts each SDL event into a call on the current Application, which must exist, or an event for
// listeners. Window events go on to Window, and focus changes from there to SetFocused, which
// filters repeats. The return value tells the caller whether the event was taken.
bool SdlAppEventMapper::Handle(const SDL_Event& event) {
    Application& app = Application::Current();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: app.Quit(); return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: app.SetPaused(true); return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: app.SetPaused(false); return true;
        case SDL_APP_LOWMEMORY: Log::Warning("Platform: the system is low on memory"); return true;
        // Window events count as handled even when Window ignores their kind.
        case SDL_WINDOWEVENT: Window(event.window); return true;
        default: return false;
    }
}

void SdlAppEventMapper::Window(const SDL_WindowEvent& window) {
    Application& app = Application::Current();
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: app.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: app.SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: resized.Invoke(); break;
        // SDL also sends SDL_QUIT when the last window closes, so one close can call Quit twice.
        case SDL_WINDOWEVENT_CLOSE: app.Quit(); break;
        default: break;
    }
}

void SdlAppEventMapper::SetFocused(bool value) {
    // `focused` starts true, so a focus gain at start-up is not reported; the first change passed
    // on is a loss.
    if (focused == value) return;
    focused = value;
    Application::Current().SetFocused(value);
    if (!value) focusLost.Invoke();
}

}  // namespace engine
