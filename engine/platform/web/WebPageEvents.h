// WebPageEvents: the page's life for the application. The page hidden (another tab, the phone's
// home screen, a closing tab) pauses it, which commits the store; shown again, it resumes. The
// window losing and regaining focus reaches OnApplicationFocus, each change once.
#pragma once

#include <emscripten/html5.h>

#include "engine/core/Event.h"

namespace engine {

class WebPageEvents {
public:
    Event<> focusLost;  // after the application heard it
    Event<> shown;      // after the application resumed

    // Listens on the document and the window until destroyed.
    WebPageEvents();
    ~WebPageEvents();
    WebPageEvents(const WebPageEvents&) = delete;
    WebPageEvents& operator=(const WebPageEvents&) = delete;

private:
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* event, void* self);
    static const char* OnUnload(int type, const void* reserved, void* self);
    void SetFocused(bool value);

    bool focused = true;
};

}  // namespace engine
