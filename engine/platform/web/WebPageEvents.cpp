// WebPageEvents: visibility, focus and unload callbacks onto Application's pause and focus.
#include "engine/platform/web/WebPageEvents.h"

#include "engine/core/Application.h"

namespace engine {

namespace {
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
}  // namespace

WebPageEvents::WebPageEvents() {
    emscripten_set_visibilitychange_callback(this, true, &WebPageEvents::OnVisibility);
    emscripten_set_focus_callback(kWindow, this, true, &WebPageEvents::OnFocus);
    emscripten_set_blur_callback(kWindow, this, true, &WebPageEvents::OnFocus);
    emscripten_set_beforeunload_callback(this, &WebPageEvents::OnUnload);
}

WebPageEvents::~WebPageEvents() {
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
    emscripten_set_focus_callback(kWindow, nullptr, true, nullptr);
    emscripten_set_blur_callback(kWindow, nullptr, true, nullptr);
    emscripten_set_beforeunload_callback(nullptr, nullptr);
}

EM_BOOL WebPageEvents::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    Application& app = Application::Current();
    app.SetPaused(event->hidden != 0);
    if (!event->hidden) static_cast<WebPageEvents*>(self)->shown.Invoke();
    return false;
}

EM_BOOL WebPageEvents::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebPageEvents*>(self)->SetFocused(type == EMSCRIPTEN_EVENT_FOCUS);
    return false;
}

// A closing tab may skip its last visibility change: pausing commits the store all the same.
// No text: the page asks nothing of the player on the way out.
const char* WebPageEvents::OnUnload(int, const void*, void*) {
    Application::Current().SetPaused(true);
    return nullptr;
}

void WebPageEvents::SetFocused(bool value) {
    if (focused == value) return;
    focused = value;
    Application::Current().SetFocused(value);
    if (!value) focusLost.Invoke();
}

}  // namespace engine
