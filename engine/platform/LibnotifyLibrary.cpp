// LibnotifyLibrary: dlopen, the few calls a notice needs, and the GError of a refusal.
// The library is never closed: GLib keeps threads and types of its own once it has started.
#include "engine/platform/LibnotifyLibrary.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/LibrarySymbol.h"

namespace engine {

// Open fills a local table and moves it into `functions` only after every symbol is bound and init
// has succeeded, so a non-null `functions` means all five pointers can be called.
struct LibnotifyLibrary::Functions {
    decltype(&::notify_init) init = nullptr;
    decltype(&::notify_notification_new) make = nullptr;
    decltype(&::notify_notification_show) show = nullptr;
    // GLib's, reached through libnotify's own dependencies.
    decltype(&::g_object_unref) unref = nullptr;
    decltype(&::g_error_free) freeError = nullptr;
};

LibnotifyLibrary::LibnotifyLibrary(std::string appName, std::string file)
    : appName(std::move(appName)), file(std::move(file)) {}

// Defined here because unique_ptr needs the complete Functions type to delete it; the header only
// declares that type.
LibnotifyLibrary::~LibnotifyLibrary() = default;

bool LibnotifyLibrary::Open() {
    // Later calls repeat the first outcome. The flag is set before any step that can fail, so each
    // early return below is final.
    if (openTried) return functions != nullptr;
    openTried = true;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        ReportOnce("[" + file + "] could not be loaded (" + (reason ? reason : "unknown") + ")");
        return false;
    }
    auto bound = std::make_unique<Functions>();
    const char* missing = "";
    // The chain stops at the first symbol that does not bind, which leaves the rest of the table
    // null; the table is then discarded with `bound`.
    if (!(BindSymbol(handle, "notify_init", bound->init, missing) &&
          BindSymbol(handle, "notify_notification_new", bound->make, missing) &&
          BindSymbol(handle, "notify_notification_show", bound->show, missing) &&
          BindSymbol(handle, "g_object_unref", bound->unref, missing) &&
          BindSymbol(handle, "g_error_free", bound->freeError, missing))) {
        ReportOnce("[" + file + "] lacks " + missing);
        return false;
    }
    if (!bound->init(appName.c_str())) {
        ReportOnce("[" + file + "] did not start");
        return false;
    }
    functions = std::move(bound);
    return true;
}

bool LibnotifyLibrary::Show(const Notice& notice) {
    if (!Open()) return false;
    // An empty body goes over as null, which libnotify takes as no body; the last null means no
    // icon.
    NotifyNotification* shown =
        functions->make(notice.title.c_str(), notice.body.empty() ? nullptr : notice.body.c_str(), nullptr);
    if (!shown) {
        ReportOnce("a notice could not be made");
        return false;
    }
    GError* error = nullptr;
    const bool taken = functions->show(shown, &error);
    // The notification is released on both outcomes. The error is a separate allocation, so its
    // message can still be read afterwards, and it is freed only once the log text has been built
    // from it.
    functions->unref(shown);
    if (taken) return true;
    ReportOnce(std::string("no notification daemon took a notice (") + (error && error->message ? error->message : "no reason given") + ")");
    if (error) functions->freeError(error);
    return false;
}

// One flag serves every kind of problem: after a refused notice has been logged, a later failure
// of another kind stays silent.
void LibnotifyLibrary::ReportOnce(const std::string& problem) {
    if (reported) return;
    reported = true;
    Log::Warning("Notifier: " + problem + ", desktop notifications are not shown");
}

}  // namespace engine
