// WebNotifier: a notice as the browser's Notification, where the player has already allowed this
// page's notifications; the page never asks for the permission itself, since a prompt that comes
// uninvited reads as spam. Without it, or without the API, the notice goes to the outside-service
// log as on a driven desktop run (RecordingNotifier).
#pragma once

#include "engine/platform/RecordingNotifier.h"

namespace engine {

class WebNotifier : public NotifierBackend {
public:
    void Show(const Notice& notice) override;

private:
    RecordingNotifier record;
};

}  // namespace engine
