/*
 * Keeps the current backend in a function-local static, created on first use and never left null;
 * Show forwards to it, and a replacement destroys the previous one.
 */
#include "engine/platform/Notifier.h"

#include <utility>

#include "engine/platform/RecordingNotifier.h"

namespace engine {

std::unique_ptr<NotifierBackend>& Notifier::backend() {
    static std::unique_ptr<NotifierBackend> current = std::make_unique<RecordingNotifier>();
    return current;
}

void Notifier::Show(const Notice& notice) { backend()->Show(notice); }

void Notifier::SetBackend(std::unique_ptr<NotifierBackend> replacement) {
    backend() = replacement ? std::move(replacement) : std::make_unique<RecordingNotifier>();
}

}  // namespace engine
