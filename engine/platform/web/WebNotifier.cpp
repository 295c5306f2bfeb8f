// WebNotifier: Notification.permission is read at each notice, so a permission given or taken back
// in the browser's settings counts from the next one.
#include "engine/platform/web/WebNotifier.h"

#include <emscripten/emscripten.h>

namespace engine {

namespace {
EM_JS(int, ShowNotification, (const char* title, const char* body), {
    if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
    try {
        const text = UTF8ToString(body);
        new Notification(UTF8ToString(title), text ? { body: text } : {});
        return 1;
    } catch (error) {
        return 0;  // a browser that only shows them from a service worker
    }
});
}  // namespace

void WebNotifier::Show(const Notice& notice) {
    if (!ShowNotification(notice.title.c_str(), notice.body.c_str())) record.Show(notice);
}

}  // namespace engine
