// Notifier: desktop notifications, sent to one process-wide backend. The default records them in
// the outside-service log (RecordingNotifier), so headless and driven runs never reach the
// desktop; a windowed run picks LibnotifyNotifier.
#pragma once

#include <memory>

#include "engine/platform/NotifierBackend.h"

namespace engine {

class Notifier {
public:
    static void Show(const Notice& notice);
    // Null restores the default, RecordingNotifier.
    static void SetBackend(std::unique_ptr<NotifierBackend> backend);

private:
    static std::unique_ptr<NotifierBackend>& backend();
};

}  // namespace engine
