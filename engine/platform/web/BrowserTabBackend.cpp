// BrowserTabBackend: window.open, and the page's own backend as OpenUrl's default.
#include "engine/platform/web/BrowserTabBackend.h"

#include <emscripten/emscripten.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {
// window.open answers null for a blocked pop-up, and always null with noopener; a throw is the
// only refusal it reports then.
EM_JS(int, OpenTab, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (error) {
        return 0;
    }
});
}  // namespace

std::unique_ptr<OpenUrlBackend> OpenUrlBackend::System() { return std::make_unique<BrowserTabBackend>(); }

bool BrowserTabBackend::Open(const std::string& url) {
    if (OpenTab(url.c_str())) return true;
    Log::Warning("OpenUrl: the browser refused a new tab for [" + url + "]");
    return false;
}

}  // namespace engine
