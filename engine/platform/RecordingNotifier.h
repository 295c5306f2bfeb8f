// RecordingNotifier: notices written into the outside-service log (services.jsonl and the
// driver's "services") as {"service":"notifier","call":"Show","title":...,"body":...}, where
// tests and tools can see them.
#pragma once

#include "engine/platform/NotifierBackend.h"

namespace engine {

class RecordingNotifier : public NotifierBackend {
public:
    static constexpr const char* kService = "notifier";

    void Show(const Notice& notice) override;
};

}  // namespace engine
