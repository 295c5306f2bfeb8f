// WindowModule in the page's program: the web platform is linked in, so there is no file to open.
#include "engine/platform/WindowModule.h"

#include "engine/platform/web/WebWindowPlatform.h"

namespace engine {

std::filesystem::path WindowModule::File() { return "(linked into the page)"; }

WindowPlatform* WindowModule::Get() {
    static WebWindowPlatform platform;
    return &platform;
}

}  // namespace engine
