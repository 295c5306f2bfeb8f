// SdlAppEventMapper: the window's and the operating system's life events for the application.
// Minimising, hiding and going to the background pause it; restoring, showing and coming to the
// foreground resume it; focus changes reach OnApplicationFocus (each change once: SDL may repeat
// one); closing the window or the system ending the app quits it, which saves the store.
#pragma once

#include <SDL_events.h>

#include "engine/core/Event.h"

namespace engine {

class SdlAppEventMapper {
public:
    Event<> resized;    // the window's size changed: read the new size from the window
    Event<> focusLost;  // after the application heard it

    // False for events that are not about the window or the app.
    bool Handle(const SDL_Event& event);

private:
    void Window(const SDL_WindowEvent& window);
    void SetFocused(bool value);

    bool focused = true;
};

}  // namespace engine
